// Whether a placement mirrors space.
#pragma once

#include "util/zel_axis_system.h"

namespace ostrel {

// Whether the placement turns space inside out, as a mirror does. A side that a cross product tells then turns round:
// the Y direction of a conic, the side of an offset.
inline bool TurnsInsideOut(const Zel_AxisSystem& placement) {
  const double volume = placement.GetXAxis().Dot(placement.GetYAxis().Cross(placement.GetZAxis()));
  return volume * placement.GetScale() < 0;
}

}  // namespace ostrel
