// Removal of knot spans that are too short to be meant.
#pragma once

#include "records/curves.h"

namespace ostrel {

// Merges a first or last span shorter than `tolerance` into its neighbour. The curve keeps its end points and its
// parameter range. A single span is left alone, and so is a curve whose arrays do not fit together.
void RemoveShortEndKnotSpans(st_b_spline_curve& curve, double tolerance);

}  // namespace ostrel
