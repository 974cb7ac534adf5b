// An arrowhead that stands by itself at one of the arrows of an annotation.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "records/annotations.h"

namespace ostrel {

// The values of one arrow in a record's `segments`.
inline constexpr size_t kUgSegmentValues = 6;

// `segment` begins with x, y and the angle of the arrow; a shorter one adds nothing.
void AddUgAnnotationTerminator(std::span<const double> segment, int32_t arrow_type, double arrow_length, double depth,
                               std::vector<Ref<st_leader_terminator>>& terminators);

}  // namespace ostrel
