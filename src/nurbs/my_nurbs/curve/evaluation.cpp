// Evaluation of curve records, and point inversion.
#include "nurbs/my_nurbs/curve/evaluation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "nurbs/my_nurbs/vectors.h"
#include "nurbs/quotient_rule.h"

namespace ostrel {
namespace {

using bspline::Knots;
using bspline::Side;

constexpr int kInversionSteps = 50;

// Brings a parameter back into the range: round the seam of a closed curve, else onto the nearer end.
double IntoRange(double u, KitInterval range, bool closed) {
  if (!closed || range.Contains(u)) return range.Clamp(u);
  // The remainder keeps the sign of its dividend, so a parameter below the range counts back from
  // the end. In the range 0 to 4, -1 becomes 3 and 9 becomes 1.
  const double remainder = std::fmod(u - range.start, range.Length());
  return (remainder < 0.0 ? range.end : range.start) + remainder;
}

}  // namespace

std::optional<int> my_N_basis(const Knots& knots, double u, Side side, bspline::BasisRow& values) {
  // A clamped curve must start and end on its control points exactly.
  const bool at_start = u == knots.Start() && u == knots.values.front();
  // Both tests are needed: the domain of an unclamped curve begins and ends at inner knots, where
  // several functions are not zero. At a clamped end the side plays no part.
  if (at_start || (u == knots.End() && u == knots.values.back())) {
    std::fill_n(values.begin(), knots.degree + 1, 0.0);
    values[at_start ? 0 : knots.degree] = 1.0;
    return at_start ? knots.degree : knots.PointCount() - 1;
  }
  const auto span = my_N_find_span(knots, u, side);
  if (span) bspline::BasisValues(knots, *span, u, values);
  return span;
}

std::optional<int> my_N_ders_basis(const Knots& knots, double u, Side side, int order, bspline::BasisRows& rows) {
  if (order > bspline::kMaxDerivative) return std::nullopt;
  const auto span = my_N_find_span(knots, u, side);
  if (span) bspline::BasisDerivatives(knots, *span, u, order, rows);
  return span;
}

std::optional<int> my_N_rat_ders_basis(const MyNurbsCurveRecord& curve, double u, Side side, int order,
                                       bspline::BasisRows& rows) {
  const auto span = my_N_ders_basis(curve.knots, u, side, order, rows);
  if (!span) return std::nullopt;
  const int degree = curve.Degree();
  std::array<double, bspline::kMaxDerivative + 1> weight{};
  // The rows become the derivatives of basis function times weight, and their sums the derivatives
  // of the denominator. These sums must be finished before the quotient rule starts, since it uses
  // them for each column.
  for (int k = 0; k <= order; ++k) {
    for (int j = 0; j <= degree; ++j) {
      rows[k][j] *= curve.points[*span - degree + j].Unmarked().w;
      weight[k] += rows[k][j];
    }
  }
  // Each column is divided on its own and in place. Afterwards the rows are rational basis
  // functions, to be combined with Cartesian points and not with weighted ones.
  for (int j = 0; j <= degree; ++j) {
    bspline::ApplyQuotientRule(
        order, 0, [&](int k, int) -> double& { return rows[k][j]; }, [&](int k, int) { return weight[k]; });
  }
  return span;
}

std::optional<std::span<Zel_Point3D>> my_N_crv_points_range(const MyNurbsCurveRecord& curve, int first, int last,
                                                            std::span<Zel_Point3D> buffer) {
  // The buffer must hold last - first + 1 points, so a difference equal to its size is already too
  // much.
  if (first < 0 || first > last || last >= curve.PointCount() || last - first >= std::ssize(buffer)) {
    my_N_error_hook(MyNurbsError::BadIndex, "Evaluate");
    return std::nullopt;
  }
  std::transform(curve.points.begin() + first, curve.points.begin() + last + 1, buffer.begin(), my_N_to_cartesian);
  // The result is a view into the caller's buffer and is valid only as long as that is.
  return buffer.first(static_cast<std::size_t>(last - first) + 1);
}

std::optional<Zel_Point3D> my_N_crv_point(const MyNurbsCurveRecord& curve, double u, Side side) {
  bspline::BasisRow values;
  const auto span = my_N_basis(curve.knots, u, side, values);
  if (!span) return std::nullopt;
  // The sum is taken in homogeneous form and made Cartesian once at the end, so rational and
  // polynomial curves share this path.
  return bspline::Combine(values, curve.Degree(), *span, [&](int i) { return curve.points[i].Unmarked(); }).Cartesian();
}

std::optional<bspline::CurveJet> my_N_crv_derivs(const MyNurbsCurveRecord& curve, double u, Side side, int order) {
  bspline::BasisRows rows;
  // Either way the rows go with Cartesian points: the rational ones have the weights worked in,
  // and without differing weights there is nothing to divide by.
  const auto span = curve.IsRational() ? my_N_rat_ders_basis(curve, u, side, order, rows)
                                       : my_N_ders_basis(curve.knots, u, side, order, rows);
  if (!span) return std::nullopt;
  std::array<Zel_Point3D, bspline::kMaxDegree + 1> buffer;
  const auto points = my_N_crv_points_range(curve, *span - curve.Degree(), *span, buffer);
  if (!points) return std::nullopt;

  bspline::CurveJet jet;
  for (int k = 0; k <= order; ++k) {
    for (std::size_t j = 0; j < points->size(); ++j) jet[k] = jet[k] + Zel_Vector3D((*points)[j]) * rows[k][j];
  }
  return jet;
}

bool my_N_crv_is_closed(const MyNurbsCurveRecord& curve) {
  // Comparing control points stands for comparing the curve's ends, which holds for a clamped
  // curve.
  return Zel_Vector3D(my_N_to_cartesian(curve.points.front()), my_N_to_cartesian(curve.points.back())).Length() <
         kMyNurbsCoincidence;
}

std::optional<MyNurbsCurvePlace> my_N_crv_invert_point(const MyNurbsCurveRecord& curve, const Zel_Point3D& point,
                                                       double start, const MyNurbsInversionTolerances& tolerances) {
  const bool closed = my_N_crv_is_closed(curve);
  double u = start;
  // Newton's method on the product of tangent and offset, which is zero where the two are
  // perpendicular. The place found depends on `start` and need not be the nearest one on the whole
  // curve.
  for (int step = 0; step < kInversionSteps && std::isfinite(u); ++step) {
    const auto jet = my_N_crv_derivs(curve, u, Side::Right, 2);
    if (!jet) return std::nullopt;
    const MyNurbsCurvePlace place{u, (*jet)[0]};
    // The offset runs from the point to the curve. The slope below relies on that direction.
    const Zel_Vector3D away(point, place.point);
    if (away.Length() <= tolerances.distance) return place;

    const double speed = (*jet)[1].Length();
    const double along = (*jet)[1].Dot(away);
    // A vanishing tangent leaves no angle to measure, and the search ends with NoConvergence.
    if (my_N_division_unsafe(along, away.Length() * speed)) break;
    if (std::abs(along) / (away.Length() * speed) <= tolerances.cosine) return place;

    // The derivative of `along`. On the line (u, 0) with the point (3, 1) and u = 1, `along` is -2
    // and the slope 1, so the step lands on 3.
    const double slope = speed * speed + (*jet)[2].Dot(away);
    if (my_N_division_unsafe(along, slope)) break;
    u = IntoRange(u - along / slope, curve.knots.Domain(), closed);
    // The step is measured after it has been brought into range. On an open curve that pushes past
    // its end, the clamped step is 0 and the end itself is returned.
    if (std::abs((u - place.parameter) * speed) <= tolerances.distance) return place;
  }
  ReportNurbsError(MyNurbsError::NoConvergence);
  return std::nullopt;
}

}  // namespace ostrel
