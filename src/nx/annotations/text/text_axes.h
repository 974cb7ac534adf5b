// The directions of a text that is written at an angle.

#pragma once

#include <cmath>

#include "util/geometry.h"

namespace ostrel {

struct TextAxes {
  explicit TextAxes(double angle) : along(std::cos(angle), std::sin(angle), 0.0), up(-along.y, along.x, 0.0) {}

  Zel_Vector3D Offset(double forward, double upward) const { return along * forward + up * upward; }

  Zel_Vector3D along;
  Zel_Vector3D up;
};

}  // namespace ostrel
