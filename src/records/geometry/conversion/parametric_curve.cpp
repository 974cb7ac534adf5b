// Parametric curves to and from Bezier form.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

#include "ci/numerics/power_basis.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/parametric.h"

namespace ostrel {
namespace {

// The limit is tested before the degree is looked at, so it also turns away long chains of
// straight pieces, which would need no interpolation.
constexpr std::size_t kMaxInterpolatedPieces = 4000;
// A floor, not a fixed degree: quadratic pieces are interpolated with degree 3, while pieces of
// degree 5 keep 5.
constexpr int kLowestInterpolatedDegree = 3;
// What a rebuilt curve says of itself: a cubic spline with a continuous tangent.
constexpr int32_t kRebuiltSplineType = 3;
constexpr int32_t kRebuiltContinuity = 1;

// The degree comes from the longest coefficient list, so a chain of a line and a cubic counts as
// cubic. A curve without pieces leaves the order at 0 and fails the same test as one of constants
// only. Callers rely on this: a degree means that there is at least one piece.
std::optional<int> HighestDegree(const st_parametric_curve& curve) {
  std::size_t order = 0;
  for (const auto& piece : curve.pieces) order = std::max(order, piece.coefficients.size());
  if (order < 2 || order > bspline::kMaxDegree + 1) return std::nullopt;
  return static_cast<int>(order) - 1;
}

// The control points of a piece over [0, length].
std::vector<Zel_Point3D> BezierPoints(const st_parametric_curve_piece& piece, const DenseMatrix& to_bezier,
                                      double length) {
  // The matrix sets the order, not the piece. A piece with fewer coefficients leaves its upper
  // entries as the new matrix has them, so raising it to the common degree relies on those being
  // zero.
  const std::size_t order = to_bezier.Rows();
  DenseMatrix polynomials(3, order);
  for (int axis = 0; axis < 3; ++axis) {
    for (std::size_t i = 0; i < piece.coefficients.size(); ++i) polynomials(axis, i) = piece.coefficients[i][axis];
    // Substitutes length * s for the parameter, so that s runs over [0, 1] as the Bezier matrix
    // expects. With length 3, 1 + 2t becomes 1 + 6s, which goes from 1 to 7. A length of 1 would
    // change nothing and is skipped.
    if (std::abs(length - 1.0) > kPointTolerance) RestrictPowerPolynomial(0.0, length, polynomials.Row(axis));
  }
  // The transposition puts the axes in columns, so the inner sizes agree for a square matrix of
  // this order. The product is therefore dereferenced without a test.
  const DenseMatrix bezier = *MultiplyMatrices(to_bezier, TransposeMatrix(polynomials));
  std::vector<Zel_Point3D> points(order);
  for (std::size_t i = 0; i < order; ++i) points[i] = {bezier(i, 0), bezier(i, 1), bezier(i, 2)};
  return points;
}

}  // namespace

Zel_Point3D st_evaluate_parametric_piece(const st_parametric_curve_piece& piece, double local_parameter) {
  Zel_Point3D point;
  // Horner's scheme, from the highest coefficient down. Coefficients 1, 2, 3 at parameter 2 give
  // 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17.
  for (auto term = piece.coefficients.rbegin(); term != piece.coefficients.rend(); ++term) {
    point = point * local_parameter + *term;
  }
  return point;
}

std::optional<Zel_Point3D> st_parametric_curve_start_point(const st_parametric_curve& curve) {
  if (curve.pieces.empty()) return std::nullopt;
  // The curve may start elsewhere than its first piece. With a curve start of 2.5 and a piece
  // start of 2, the piece is evaluated at 0.5.
  return st_evaluate_parametric_piece(curve.pieces.front(), curve.t_start - curve.pieces.front().t_start);
}

std::optional<Zel_Point3D> st_parametric_curve_end_point(const st_parametric_curve& curve) {
  if (curve.pieces.empty()) return std::nullopt;
  return st_evaluate_parametric_piece(curve.pieces.back(), curve.t_end - curve.pieces.back().t_start);
}

Ref<st_b_spline_curve> st_parametric_curve_to_bezier_polygon(const st_parametric_curve& curve, PieceRange range) {
  const auto degree = HighestDegree(curve);
  if (!degree) return nullptr;
  Ref<st_b_spline_curve> polygon = st_new_b_spline_curve(ZEL_TYPE_QUASI_UNIFORM_CURVE);
  polygon->header = curve.header;
  polygon->degree = *degree;
  polygon->closed_curve = polygon->self_intersect = Logical::False;

  const DenseMatrix to_bezier = PowerToBezierMatrix(*degree + 1);
  auto& points = polygon->control_points_list;
  for (const auto& piece : curve.pieces) {
    const auto own = BezierPoints(piece, to_bezier, range == PieceRange::Unit ? 1.0 : piece.t_end - piece.t_start);
    // Each piece after the first leaves out its first point, since the end of the piece before
    // stands for the joint. Three cubic pieces give 4 + 3 + 3 = 10 points, the count that a chain
    // of Bezier pieces must have.
    points.insert(points.end(), own.begin() + (points.empty() ? 0 : 1), own.end());
  }
  return polygon;
}

Ref<st_b_spline_curve> st_parametric_curve_to_bspline(const st_parametric_curve& curve, PieceRange range) {
  const auto polygon = st_parametric_curve_to_bezier_polygon(curve, range);
  return polygon ? st_quasi_uniform_curve_to_bspline(*polygon) : nullptr;
}

Ref<st_b_spline_curve> st_parametric_curve_to_bspline_interpolated(const st_parametric_curve& curve) {
  const auto degree = HighestDegree(curve);
  if (!degree || curve.pieces.size() > kMaxInterpolatedPieces) return nullptr;

  // One more breakpoint than pieces. Only the first piece gives its start; the later ones are
  // taken to begin where the piece before ends.
  std::vector<double> breakpoints = {curve.pieces.front().t_start};
  for (const auto& piece : curve.pieces) breakpoints.push_back(piece.t_end);
  if (*degree == 1) {
    // The exact form counts its pieces 0, 1, 2 ...; straight pieces keep the curve's own parameter, as trims use it.
    Ref<st_b_spline_curve> exact = st_parametric_curve_to_bspline_default(curve);
    // Finds the first neighbours that do not strictly rise. Breakpoints such as 0, 1, 1 cannot
    // serve as distinct knots, so that curve keeps its whole-number knots.
    const bool ascending = std::ranges::adjacent_find(breakpoints, std::greater_equal<>()) == breakpoints.end();
    if (exact && ascending && exact->knots.size() == breakpoints.size()) exact->knots = std::move(breakpoints);
    return exact;
  }
  const InterpolationPlan plan = PlanBetweenBreakpoints(breakpoints, std::max(*degree, kLowestInterpolatedDegree));

  std::vector<Zel_Point3D> samples;
  // The iterator only moves forward, so the plan's parameters must ascend. A parameter on a joint
  // stays with the earlier piece, and the last piece takes whatever lies past its end.
  auto piece = curve.pieces.begin();
  for (const double t : plan.parameters) {
    while (t > piece->t_end && piece + 1 != curve.pieces.end()) ++piece;
    samples.push_back(st_evaluate_parametric_piece(*piece, t - piece->t_start));
  }
  return st_bspline_from_interpolation(InterpolateSamples(plan, std::move(samples)));
}

std::vector<Ref<st_b_spline_curve>> st_split_quasi_uniform_curve(const st_b_spline_curve& curve) {
  std::vector<Ref<st_b_spline_curve>> pieces;
  // A degree of 0 would never advance the loop below.
  if (curve.degree < 1) return pieces;
  const auto& points = curve.control_points_list;
  // Steps by the degree, so that neighbours share a point, and stops when fewer than degree + 1
  // points are left. Seven points of degree 3 give two pieces, from points 0 and 3.
  for (auto first = points.begin(); points.end() - first > curve.degree; first += curve.degree) {
    Ref<st_b_spline_curve> bezier = st_new_b_spline_curve(ZEL_TYPE_BEZIER_CURVE);
    bezier->header = curve.header;
    bezier->degree = curve.degree;
    bezier->closed_curve = bezier->self_intersect = Logical::False;
    bezier->control_points_list.assign(first, first + curve.degree + 1);
    pieces.push_back(std::move(bezier));
  }
  return pieces;
}

st_parametric_curve_piece st_bezier_to_power_basis(const st_b_spline_curve& bezier) {
  // Coefficient i is "degree choose i" times the i-th forward difference of the control points.
  std::vector<Zel_Vector3D> terms(bezier.control_points_list.begin(), bezier.control_points_list.end());
  // Taken from the number of points, not from the record's degree. Without points it is -1, both
  // loops are skipped and the piece has no coefficients.
  const int degree = static_cast<int>(terms.size()) - 1;
  for (int i = 1; i <= degree; ++i) {
    // Runs downwards so that terms[j - 1] still holds the difference of the previous round. Points
    // 1, 3, 9 become 1, 2, 6 and then 1, 2, 4; the binomials 1, 2, 1 make them 1, 4, 4, which sum
    // to 9 at parameter 1.
    for (int j = degree; j >= i; --j) terms[j] -= terms[j - 1];
  }
  for (int i = 0; i <= degree; ++i) terms[i] *= BinomialCoefficient(degree, i);
  return {std::move(terms), 0.0, 1.0};
}

void st_rebuild_parametric_curve_segments(const st_b_spline_curve& quasi_uniform, st_parametric_curve& target) {
  target.spline_type = kRebuiltSplineType;
  target.continuity = kRebuiltContinuity;
  target.pieces.clear();
  target.t_start = target.t_end = 0.0;
  for (const auto& bezier : st_split_quasi_uniform_curve(quasi_uniform)) {
    // The coefficients need no change when the piece moves to [k, k + 1], because a piece is
    // evaluated from its own start. The target's end serves as the running start, so it is
    // advanced only after the piece is stored.
    target.pieces.push_back({st_bezier_to_power_basis(*bezier).coefficients, target.t_end, target.t_end + 1});
    target.t_end += 1;
  }
}

}  // namespace ostrel
