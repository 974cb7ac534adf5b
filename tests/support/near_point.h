// A matcher for points and vectors, and how they are printed when it fails.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "util/geometry.h"
#include "util/number_text.h"

namespace ostrel::test {

inline std::string PointText(const Zel_Point3D& point) {
  return "(" + GeneralText(point.x, 12) + ", " + GeneralText(point.y, 12) + ", " + GeneralText(point.z, 12) + ")";
}

MATCHER_P2(IsWithin, tolerance, expected, "is within " + GeneralText(tolerance) + " of " + PointText(expected)) {
  *result_listener << PointText(arg);
  return Distance(arg, expected) <= tolerance;
}

}  // namespace ostrel::test
