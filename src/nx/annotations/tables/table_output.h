// Where the entities of a table go: its plane, and the list that collects them.

#pragma once

#include <cstdint>
#include <optional>

#include "nx/records/object_record.h"
#include "nx/records/output_entities.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {

class UgTableOutput {
 public:
  explicit UgTableOutput(const UgObjectRecord& section);

  // The plane of a table that stands in the model. On a sheet a table has the sheet's coordinates already.
  const std::optional<UgAnnotationPlane>& plane() const { return plane_; }

  // A line in the section's layer. Without a colour above 0 it takes the section's.
  void AddLine(Zel_Point3D start, Zel_Point3D end, int32_t colour = 0);

  OutputEntityList entities;

 private:
  int32_t colour_;
  int32_t layer_;
  std::optional<UgAnnotationPlane> plane_;
};

}  // namespace ostrel
