// Reverses the direction of curves in place.
#pragma once

#include "records/curves.h"
#include "records/geometry/held.h"

namespace ostrel {

// A kind without a rule stays as it is. The point at t of a circle moves to pi - t, that of an ellipse to -t.
void st_reverse_curve(MutableCurve curve);

// Reverses the basis, exchanges the trims and mirrors their parameters. The sense flag stays.
void st_reverse_trimmed_curve(st_trimmed_curve& trimmed);

// Reverses the order of the segments and, when asked, the curve of each.
void st_reverse_composite_curve(st_segmented_curve& composite, bool reverse_parent_curves);

void st_reverse_bspline_points(st_b_spline_curve& bspline);
void st_reverse_rational_bspline(st_b_spline_curve& bspline);
// Every knot k becomes the last knot minus k, so that the new knots start at 0.
void st_reverse_bspline_with_knots(st_b_spline_curve& bspline);
void st_reverse_rational_bspline_with_knots(st_b_spline_curve& bspline);

}  // namespace ostrel
