// Evaluation and Bezier form of one knot span.
#include "ci/curves/knot_span.h"

#include <algorithm>

namespace ostrel::ci {

// A parameter is located among the reduced knots, and a local window of knots around its span is
// copied out. Evaluation combines the span's degree + 1 homogeneous points with basis values from
// that window, then divides by the weight. ToBezier uses the same window to re-express the points
// for that span alone. Fits should hold before a span is sought, since the search assumes a domain
// with two ends.
bool ReducedKnots::Fits(int point_count) const {
  return degree >= 1 && degree <= bspline::kMaxDegree && point_count > degree &&
         knots.rows() == point_count + degree - 1;
}

// Gives the 1-based index of the knot that opens the span. For degree 2 and knots 0, 0, 0.5, 1, 1,
// t = 0.5 gives 3 from the right and 2 from the left. Leaving out the domain's ends sends outside
// parameters to the end spans.
int ReducedKnots::Span(double t, bspline::Side side) const {
  const std::span<const double> inner = Domain().subspan(1, Domain().size() - 2);
  const auto after =
      side == bspline::Side::Left ? std::ranges::lower_bound(inner, t) : std::ranges::upper_bound(inner, t);
  return degree + static_cast<int>(after - inner.begin());
}

KnotSpan::KnotSpan(const ReducedKnots& knots, int span)
    : degree_(knots.degree), first_point_(span - knots.degree + 1), range_(knots.End() - knots.Start()), window_() {
  // The outermost knot at each end has no effect inside the span.
  for (int i = 0; i <= 2 * degree_ + 1; ++i) window_[i] = knots.knots(span - degree_ + std::clamp(i, 1, 2 * degree_));
}

std::optional<KnotSpan> KnotSpan::Of(const ReducedKnots& knots, double t) {
  const int span = knots.Span(t);
  // Inside the domain the span found must really contain t. Unsorted knots or a NaN can fail this,
  // and there is then no span.
  const bool holds = t <= knots.Start() || t >= knots.End() || (knots.knots(span) <= t && t <= knots.knots(span + 1));
  if (!holds) return std::nullopt;
  return KnotSpan(knots, span);
}

Homogeneous KnotSpan::PointAt(double t, const SpanPoints& points) const {
  bspline::BasisRow row;
  bspline::BasisValues(Window(), degree_, t, row);
  return bspline::Combine(row, degree_, degree_, [&](int i) { return points[i]; });
}

void KnotSpan::Evaluate(double t, const SpanPoints& points, const CurveOutputs& outputs) const {
  const int order = (outputs.normal || outputs.second) && degree_ >= 2 ? 2 : outputs.first ? 1 : 0;
  bspline::BasisRows rows;
  bspline::BasisDerivatives(Window(), degree_, t, order, rows);
  bspline::HomogeneousCurveJet sums;
  for (int k = 0; k <= order; ++k)
    sums[k] = bspline::Combine(rows[k], degree_, degree_, [&](int i) { return points[i]; });
  const bspline::CurveJet jet = bspline::DivideByWeight(sums, order);

  if (outputs.point) outputs.point->set(M_POINT::Control(sums[0]));
  if (outputs.weight) *outputs.weight = sums[0].w;
  // The jet is taken by the curve's own parameter, while callers use 0..1. A domain of length 4
  // scales the first derivative by 4 and the second by 16.
  if (outputs.first) outputs.first->set_xyz(jet[1] * range_);
  if (outputs.second) outputs.second->set_xyz(jet[2] * (range_ * range_));
  if (outputs.normal) outputs.normal->set(UnitOrZero(jet[1].Cross(jet[2])).Cross(UnitOrZero(jet[1])));
}

SpanPoints KnotSpan::ToBezier(SpanPoints points) const {
  const int p = degree_;
  const double start = window_[p], end = window_[p + 1];
  // The first pass moves the knots before the span onto its start, the second those after it onto
  // its end. The points are overwritten in place, so this pass must run upwards and the next
  // downwards to read neighbours not yet changed in the round.
  for (int round = 1; round <= p; ++round) {
    for (int i = 0; i <= p - round; ++i) {
      const double low = window_[i + round];
      points[i] = Blend(points[i], points[i + 1], (start - low) / (window_[i + p + 1] - low));
    }
  }
  for (int round = 1; round <= p; ++round) {
    for (int i = p; i >= round; --i) {
      points[i] = Blend(points[i - 1], points[i], (end - start) / (window_[p + 1 + i - round] - start));
    }
  }
  return points;
}

Homogeneous Blend(const Homogeneous& a, const Homogeneous& b, double fraction) {
  Homogeneous sum;
  sum.AddScaled(1 - fraction, a);
  sum.AddScaled(fraction, b);
  return sum;
}

}  // namespace ostrel::ci
