// Lines, polylines and the lesser B-spline kinds rewritten with explicit knots and weights.
#include "records/geometry/conversion/bspline_forms.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace ostrel {
namespace {

using bspline::DistinctKnots;

// StraightBspline writes this value and IsStraightBspline tests for it, so both must go on using
// the same one.
constexpr int32_t kLineCurveForm = 6;
constexpr double kUnitWeightTolerance = 1e-10;

// The knots that a kind implies for a degree of 1 or more and more points than that.
using KnotRule = std::optional<DistinctKnots> (*)(int degree, std::size_t point_count);

// Gives one span for each point beyond the degree. Six points of degree 3 give the knots 0, 1, 2,
// 3 with multiplicities 4, 1, 1, 4, whose sum 10 is points plus degree plus one. The caller must
// ensure more points than the degree, or the unsigned subtraction wraps.
std::optional<DistinctKnots> UniformKnots(int degree, std::size_t point_count) {
  return IntegerKnots(degree, point_count - degree, 1);
}

// Neighbouring spans share one point, so the points after the first must divide evenly by the
// degree. Five points of degree 2 give two spans with multiplicities 3, 2, 3, while six points
// leave a remainder and give nothing.
std::optional<DistinctKnots> QuasiUniformKnots(int degree, std::size_t point_count) {
  if ((point_count - 1) % degree != 0) return std::nullopt;
  return IntegerKnots(degree, (point_count - 1) / degree, degree);
}

// One span needs exactly degree + 1 points. Both knots are end knots, so the inner multiplicity
// passed here has no effect.
std::optional<DistinctKnots> BezierKnots(int degree, std::size_t point_count) {
  if (point_count - 1 != static_cast<std::size_t>(degree)) return std::nullopt;
  return IntegerKnots(degree, 1, degree);
}

// Checks what the rules take for granted. Without it a degree of 0 would divide by zero in
// QuasiUniformKnots, and too few points would wrap the span count.
std::optional<DistinctKnots> ImpliedKnots(KnotRule rule, int degree, std::size_t point_count) {
  if (degree < 1 || point_count <= static_cast<std::size_t>(degree)) return std::nullopt;
  return rule(degree, point_count);
}

Ref<st_b_spline_curve> MakeBsplineCurve(int degree, DistinctKnots knots, std::vector<Zel_Point3D> points) {
  Ref<st_b_spline_curve> curve = st_new_rational_b_spline_curve_with_knots();
  curve->degree = degree;
  curve->knots = std::move(knots.values);
  curve->knot_multiplicities = std::move(knots.multiplicities);
  // The weights must be sized before the next line moves the points away.
  curve->weights_data.assign(points.size(), 1.0);
  curve->control_points_list = std::move(points);
  return curve;
}

// Carries over the header and the closed and self-intersecting flags. The curve form and the
// periodic flag keep the defaults of a new record, and the weights are all 1 until a caller
// replaces them.
Ref<st_b_spline_curve> WithKnots(const st_b_spline_curve& source, DistinctKnots knots) {
  Ref<st_b_spline_curve> curve = MakeBsplineCurve(source.degree, std::move(knots), source.control_points_list);
  curve->header = source.header;
  curve->closed_curve = source.closed_curve;
  curve->self_intersect = source.self_intersect;
  return curve;
}

Ref<st_b_spline_curve> WithImpliedKnots(const st_b_spline_curve& source, KnotRule rule) {
  auto knots = ImpliedKnots(rule, source.degree, source.control_points_list.size());
  return knots ? WithKnots(source, std::move(*knots)) : nullptr;
}

Ref<st_b_spline_surface> WithKnots(const st_b_spline_surface& source, DistinctKnots u, DistinctKnots v) {
  // Rows of uneven length are refused, so callers must expect an empty handle.
  if (!IsRectangle(source.control_points_list, source.u_count(), source.v_count())) return nullptr;
  Ref<st_b_spline_surface> surface =
      MakeBsplineSurface({source.u_degree, std::move(u)}, {source.v_degree, std::move(v)}, source.control_points_list);
  surface->header = source.header;
  surface->u_closed = source.u_closed;
  surface->v_closed = source.v_closed;
  surface->self_intersect = source.self_intersect;
  return surface;
}

// Each direction has its own degree and count, and both must satisfy the rule. A Bezier net of
// degrees 3 and 2 has to be 4 by 3 points.
Ref<st_b_spline_surface> WithImpliedKnots(const st_b_spline_surface& source, KnotRule rule) {
  auto u = ImpliedKnots(rule, source.u_degree, source.u_count());
  auto v = ImpliedKnots(rule, source.v_degree, source.v_count());
  return u && v ? WithKnots(source, std::move(*u), std::move(*v)) : nullptr;
}

}  // namespace

// Only the two end points count; the direction and magnitude of the line are not read.
Ref<st_b_spline_curve> st_line_to_bspline(const st_line& line) { return StraightBspline(line.pnt, line.end_pnt); }

Ref<st_b_spline_curve> StraightBspline(const Zel_Point3D& start, const Zel_Point3D& end) {
  // The knots are 0 and 1, each with multiplicity 2, so the parameter runs from 0 to 1 whatever
  // the length of the line.
  Ref<st_b_spline_curve> curve = MakeBsplineCurve(1, IntegerKnots(1, 1, 1), {start, end});
  curve->curve_form = kLineCurveForm;
  return curve;
}

// The form value alone is not enough, since a curve with more points or a higher degree may carry
// it too. The weights are not looked at.
bool IsStraightBspline(const st_b_spline_curve& bspline) {
  return bspline.curve_form == kLineCurveForm && bspline.degree == 1 && bspline.control_points_list.size() == 2;
}

// Every vertex falls on a whole parameter value, so four points give the knots 0 to 3 with
// multiplicities 2, 1, 1, 2. Fewer than two points give an empty handle. The polyline's header is
// not carried over.
Ref<st_b_spline_curve> st_polyline_to_bspline(const st_polyline& polyline) {
  auto knots = ImpliedKnots(UniformKnots, 1, polyline.points.size());
  return knots ? MakeBsplineCurve(1, std::move(*knots), polyline.points) : nullptr;
}

Ref<st_b_spline_curve> st_uniform_curve_to_bspline(const st_b_spline_curve& source) {
  return WithImpliedKnots(source, UniformKnots);
}

Ref<st_b_spline_curve> st_quasi_uniform_curve_to_bspline(const st_b_spline_curve& source) {
  return WithImpliedKnots(source, QuasiUniformKnots);
}

Ref<st_b_spline_curve> st_bezier_curve_to_bspline(const st_b_spline_curve& source) {
  return WithImpliedKnots(source, BezierKnots);
}

// The knots are taken as they are, without a check against the points; IsWellFormed can test the
// result.
Ref<st_b_spline_curve> st_bspline_curve_with_knots_to_bspline(const st_b_spline_curve& source) {
  return WithKnots(source, {source.knots, source.knot_multiplicities});
}

// This kind has no knots of its own, so the uniform rule supplies them, and the source's weights
// then replace the ones set there. A weight count that differs from the point count gives an empty
// handle.
Ref<st_b_spline_curve> st_rational_bspline_curve_to_bspline(const st_b_spline_curve& source) {
  Ref<st_b_spline_curve> curve = st_uniform_curve_to_bspline(source);
  if (!curve || source.weights_data.size() != source.control_points_list.size()) return nullptr;
  curve->weights_data = source.weights_data;
  return curve;
}

Ref<st_b_spline_surface> st_uniform_surface_to_bspline(const st_b_spline_surface& source) {
  return WithImpliedKnots(source, UniformKnots);
}

Ref<st_b_spline_surface> st_quasi_uniform_surface_to_bspline(const st_b_spline_surface& source) {
  return WithImpliedKnots(source, QuasiUniformKnots);
}

Ref<st_b_spline_surface> st_bezier_surface_to_bspline(const st_b_spline_surface& source) {
  return WithImpliedKnots(source, BezierKnots);
}

Ref<st_b_spline_surface> st_bspline_surface_with_knots_to_bspline(const st_b_spline_surface& source) {
  return WithKnots(source, {source.u_knots, source.u_multiplicities}, {source.v_knots, source.v_multiplicities});
}

Ref<st_b_spline_surface> st_rational_bspline_surface_to_bspline(const st_b_spline_surface& source) {
  Ref<st_b_spline_surface> surface = st_uniform_surface_to_bspline(source);
  // The weights must form the same grid as the points, or nothing is returned.
  if (!surface || !IsRectangle(source.weights_data, source.u_count(), source.v_count())) return nullptr;
  surface->weights_data = source.weights_data;
  return surface;
}

// An interpolation that failed passes through as an empty handle.
Ref<st_b_spline_curve> st_bspline_from_interpolation(std::optional<InterpolatedCurve> curve) {
  if (!curve) return nullptr;
  return MakeBsplineCurve(curve->degree, std::move(curve->knots), std::move(curve->control_points));
}

Ref<st_b_spline_surface> MakeBsplineSurface(SurfaceDirection u, SurfaceDirection v, PointGrid net,
                                            std::vector<std::vector<double>> weights) {
  Ref<st_b_spline_surface> surface = st_new_rational_b_spline_surface_with_knots();
  surface->u_degree = u.degree;
  surface->v_degree = v.degree;
  surface->u_knots = std::move(u.knots.values);
  surface->v_knots = std::move(v.knots.values);
  surface->u_multiplicities = std::move(u.knots.multiplicities);
  surface->v_multiplicities = std::move(v.knots.multiplicities);
  surface->control_points_list = std::move(net);
  // The net has to be in place by now, because the default weights take their grid size from the
  // surface's counts.
  if (weights.empty()) weights.assign(surface->u_count(), std::vector(surface->v_count(), 1.0));
  surface->weights_data = std::move(weights);
  // WithKnots overwrites these three with the source's values afterwards.
  surface->u_closed = surface->v_closed = surface->self_intersect = Logical::False;
  return surface;
}

// Numbers the knots from 0 in steps of 1 and raises both ends to degree + 1. Degree 2, three spans
// and an inner multiplicity of 1 give 0, 1, 2, 3 with 3, 1, 1, 3. At least one span is needed to
// have two separate ends.
DistinctKnots IntegerKnots(int degree, std::size_t span_count, int inner_multiplicity) {
  DistinctKnots knots{std::vector<double>(span_count + 1), std::vector<int>(span_count + 1, inner_multiplicity)};
  std::iota(knots.values.begin(), knots.values.end(), 0.0);
  knots.multiplicities.front() = knots.multiplicities.back() = degree + 1;
  return knots;
}

// The multiplicities have to fill a knot vector of points plus degree plus one entries, for
// example 10 for six points of degree 3. The first test also keeps a negative degree out of that
// sum.
bool IsWellFormed(const st_b_spline_curve& bspline) {
  const std::size_t count = bspline.control_points_list.size();
  if (bspline.degree < 1 || count <= static_cast<std::size_t>(bspline.degree)) return false;
  return bspline.weights_data.size() == count && bspline.knots.size() >= 2 &&
         bspline::FlattenKnots(bspline.knots, bspline.knot_multiplicities, count + bspline.degree + 1).has_value();
}

// A curve without weights counts as not rational, and so does one whose weights are all within the
// tolerance of 1. Equal weights of 2 still count as rational.
bool st_bspline_is_rational(const st_b_spline_curve& bspline) {
  return std::ranges::any_of(bspline.weights_data,
                             [](double weight) { return std::abs(weight - 1.0) > kUnitWeightTolerance; });
}

}  // namespace ostrel
