// The size, position and shape of the arrowhead at an end of an annotation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/geometry.h"

namespace ostrel {

struct UgObjectRecord;

struct UgArrowhead {
  Zel_Point3D tip;      // In the plane of the annotation.
  double length = 0.0;  // This and the width are scaled by the view that is being converted.
  double width = 0.0;
  int32_t type = 0;  // As `MapUgArrowheadType` gives it.
};

// `end` is 0 or 1. An annotation that stores one arrow has it at both.
UgArrowhead GetUgArrowheadGeometry(const UgObjectRecord& record, size_t end);

}  // namespace ostrel
