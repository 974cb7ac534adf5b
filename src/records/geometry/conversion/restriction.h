// Parts of rational B-spline curves with knots, made by sampling and interpolation.
#pragma once

#include <vector>

#include "records/curves.h"

namespace ostrel {

// The part between two parameters, in either order, as a new curve of degree 5 or more without weights. The whole of a
// curve that has no weights is simply copied. Null for a part that is too short, or when the curve cannot be evaluated.
Ref<st_b_spline_curve> st_restrict_bspline_curve(const st_b_spline_curve& bspline, double start, double end);

// One new curve for each knot span, but none for a span whose ends lie within 0.001 of each other.
std::vector<Ref<st_b_spline_curve>> st_split_bspline_at_knots(const st_b_spline_curve& bspline);

// The samples through which the whole curve would be refitted; for degree 1, its control points and its header.
Ref<st_polyline> st_bspline_to_polyline_samples(const st_b_spline_curve& bspline);

}  // namespace ostrel
