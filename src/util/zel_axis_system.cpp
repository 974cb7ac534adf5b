// Composition, inversion and comparison of placements.
#include "util/zel_axis_system.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

Zel_AxisSystem Zel_AxisSystem::operator*(const Zel_AxisSystem& inner) const {
  return {AlongAxes(inner.x_), AlongAxes(inner.y_), AlongAxes(inner.z_), TransformPoint(inner.origin_),
          scale_ * inner.scale_};
}

int Zel_AxisSystem::Invert() {
  const double determinant = x_.Dot(y_.Cross(z_));
  // A placement that holds no number, or a scale of 0, would "invert" into one that holds none.
  if (determinant == 0 || !std::isfinite(determinant) || scale_ == 0 || !std::isfinite(scale_))
    return Zel_ErrorStatus::kFailed;
  // The rows of the inverse are the cross products of the other two axes.
  const Zel_Vector3D rows[] = {y_.Cross(z_) / determinant, z_.Cross(x_) / determinant, x_.Cross(y_) / determinant};
  Zel_AxisSystem inverse({rows[0].x, rows[1].x, rows[2].x}, {rows[0].y, rows[1].y, rows[2].y},
                         {rows[0].z, rows[1].z, rows[2].z}, {}, 1 / scale_);
  inverse.origin_ = -inverse.AlongAxes(origin_);
  // So would an origin that holds none, or axes so near to singular that the inverse overflows.
  if (!IsFinite(inverse.x_) || !IsFinite(inverse.y_) || !IsFinite(inverse.z_) || !IsFinite(inverse.origin_) ||
      !std::isfinite(inverse.scale_))
    return Zel_ErrorStatus::kFailed;
  *this = inverse;
  return Zel_ErrorStatus::kOk;
}

bool Zel_AxisSystem::IsEqual(const Zel_AxisSystem& other) const {
  // Tighter than for points: a scale multiplies every coordinate.
  constexpr double kScaleTolerance = 1e-10;
  return std::abs(scale_ - other.scale_) <= kScaleTolerance && x_ == other.x_ && y_ == other.y_ && z_ == other.z_ &&
         origin_ == other.origin_;
}

bool Zel_AxisSystem::HasEqualAxisLengths() const {
  const auto [least, most] = std::minmax({x_.SquaredLength(), y_.SquaredLength(), z_.SquaredLength()});
  return most - least <= kPointTolerance;
}

}  // namespace ostrel
