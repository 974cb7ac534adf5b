// Changes of the x and y coordinates of curves in a parameter plane, in place.
#pragma once

#include "records/curves.h"
#include "records/geometry/held.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {

// Exchanges x and y of a line, a polyline, an ellipse, a quasi-uniform curve or a B-spline with knots, trimmed or not.
// False, and no change, for any other kind.
bool st_swap_curve_xy(MutableCurve curve);
// Stops, with false, at the first segment that is not handled.
bool st_swap_composite_curve_xy(st_segmented_curve& composite);

// Exchanges x and y of a curve of any kind: all but lines and trimmed curves become rational B-splines with knots
// first. False, and no change, for a curve that does not convert.
bool SwapCurveXyAsBspline(st_curve_select& select);

// Maps x and y linearly from one window onto another. It takes the kinds of st_swap_curve_xy, and circles; radii are
// scaled as x is. False, and no change, for any other kind.
bool st_map_curve_to_window(MutableCurve curve, const ParameterBox& source, const ParameterBox& target);

}  // namespace ostrel
