// The entity records that stand for one object of the current part, wherever its geometry is kept: in a body, in the
// object's own record, or in a component.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/record.h"

namespace ostrel {

struct UgBodyElement {
  std::int32_t section_key = 0;
  std::int32_t identifier = 0;  // In the kernel; `kEveryUgFace` for the whole body.
};

// The face or the body that an object is.
std::optional<UgBodyElement> FindUgObjectBody(std::int32_t object);
// The edge that an object is.
std::optional<UgBodyElement> FindUgInstanceBody(std::int32_t object);

// The curve of an edge, fresh from the kernel.
std::vector<Ref<st_record>> ReceiveUgInstanceBodyCurves(std::int32_t object);

// Faces and edges are found only while the part has its sections; see `ReadUgPart`. Geometry without a layer is left
// out. `object` may be an extra object.
std::vector<Ref<st_record>> GetUgObjectEntities(std::int32_t object);

// For an extra object that stands for an object of a component: its entities, at their place and in the unit of the
// current part.
std::vector<Ref<st_record>> GetUgOccurrenceEntities(std::int32_t extra_object);

// The entities of the object with that identifier in a component, about the component's origin but in the unit of the
// current part.
std::vector<Ref<st_record>> LoadUgComponentObjectEntities(const std::filesystem::path& path, std::int32_t id);

}  // namespace ostrel
