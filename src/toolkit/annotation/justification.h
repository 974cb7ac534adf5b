// The nine anchor points of the box of an annotation or a text. Top lies towards +Y, right towards +X.
#pragma once

#include <cstdint>

namespace ostrel {

// Points that lie opposite each other add up to BottomRight.
enum class Zel_Justification : int32_t {
  TopLeft,
  TopCentre,
  TopRight,
  MiddleLeft,
  Centre,
  MiddleRight,
  BottomLeft,
  BottomCentre,
  BottomRight,
};

}  // namespace ostrel
