// Between the model and the plane of a view. `matrix_object` is the `viewId` of a record.
#pragma once

#include <cstdint>
#include <optional>

#include "records/annotations.h"
#include "util/scoped.h"

namespace ostrel {

// The point in the axes of the view, with z = 0.
Zel_Point3D ProjectPointToView(int32_t matrix_object, const Zel_Point3D& point);
inline Zel_Point3D ProjectCoordinatesToView(int32_t matrix_object, double x, double y, double z) {
  return ProjectPointToView(matrix_object, {x, y, z});
}

// The placement of the view's plane that goes through a point of the model.
st_transformation MakeViewPlacement(int32_t matrix_object, const Zel_Point3D& through = {});

void TranslateSymbolAlongViewNormal(st_symbol& symbol, double distance);

// Makes a view, unscaled, the one into which annotations are converted, for the length of a scope.
class ScopedViewPlane {
 public:
  explicit ScopedViewPlane(int32_t matrix_object);

 private:
  ScopedValue<std::optional<st_transformation>> view_transform_;
};

}  // namespace ostrel
