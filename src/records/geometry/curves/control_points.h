// The control polygons of curves, and the tests by which points coincide and curves count as straight.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "records/curves.h"
#include "records/geometry/held.h"

namespace ostrel {

// Whether the first `dimension` coordinates differ by at most the tolerance. Any dimension but 2 counts as 3.
bool st_points_equal(const Zel_Point3D& a, const Zel_Point3D& b, double tolerance, int dimension = 3);
inline bool st_points_coincide(const Zel_Point3D& a, const Zel_Point3D& b) { return a.IsEqual(b, kPointTolerance); }

// Whether b coincides with a neighbour, or the cosine of the angle at a is within the tolerance of 1 or -1.
bool st_points_collinear(const Zel_Point3D& a, const Zel_Point3D& b, const Zel_Point3D& c, double tolerance);

// These four look through super curves, trimmed curves, replicas and offset curves. Lines and polylines have degree 1;
// the kinds that are no B-splines have degree 0 and no points.
int st_curve_degree(AnyCurve curve);
std::size_t st_curve_control_point_count(AnyCurve curve);
std::optional<Zel_Point3D> st_get_curve_control_point(AnyCurve curve, std::size_t index);
std::vector<Zel_Point3D> CurveControlPoints(AnyCurve curve);
// The B-spline under the same wrappers; null when there is none.
const st_b_spline_curve* HeldBspline(AnyCurve curve);
// A point of a rational B-spline is the sum of its control points, each multiplied by its weight and its basis
// function, divided by the sum of the weights multiplied by the basis functions. The evaluator (BsplineEvaluator)
// takes no sum this small or smaller to divide by.
inline constexpr double kLeastWeightSum = 1e-8;

// Whether the spline can be evaluated all over its domain: every knot, control point and weight is a number, every
// weight is above 0, the knots never go back and leave a domain of some length, no point multiplied by its weight
// overflows, and the weighted sum above stays larger than kLeastWeightSum on every span of the domain (to rounding). A
// value that is not a number equals nothing, not even itself. Where a weight of 0 or below holds sway, the weighted sum
// falls to 0, and the curve runs out through infinity or collapses to a point; where the sum is merely tiny, the
// evaluator gives no point, and DXF readers divide by it and draw the curve through the origin. NX makes no such
// spline, so one that fails this is no curve to cut, raise, sample or write. Weights and knots that do not fit the
// points in number are not looked at here.
bool st_bspline_holds_numbers(const st_b_spline_curve& spline);

// Whether a polyline, or a control polygon, is just two points that coincide.
bool st_polyline_is_degenerate(AnyCurve curve, double tolerance);

// An index at or beyond the end appends.
void st_insert_polyline_point(st_polyline& polyline, const Zel_Point3D& point, std::size_t index);

// Reduces a rational B-spline with knots whose three or more control points are collinear to its first and last, over
// the same parameter range. Tells whether it did.
bool st_straighten_bspline_curve(MutableCurve curve, double tolerance);

// The line from the first to the last control point when every leg of the polygon has the same direction; else null.
Ref<st_line> st_bspline_polygon_as_line(const st_b_spline_curve& bspline);
// The same for a rational B-spline with knots, also under a trimmed curve, whose trims are not applied.
Ref<st_line> st_bspline_curve_as_line(AnyCurve curve);

// The stretch of line that a B-spline covers when all its control points lie within `relative_tolerance` times their
// spread of one line; else null. The curve is taken over its domain, which ends inside the knots where an end is not
// clamped. A curve that turns back on its line covers more than the stretch between its ends, so the line runs from
// the curve's extreme nearer to its start to the other extreme. Null when the curve cannot be evaluated, or breaks
// apart at a knot.
Ref<st_line> st_bspline_covered_line(const st_b_spline_curve& bspline, double relative_tolerance);

}  // namespace ostrel
