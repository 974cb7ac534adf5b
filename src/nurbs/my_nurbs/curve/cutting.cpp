// Cutting curve records by knot insertion.
#include "nurbs/my_nurbs/curve/cutting.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace ostrel {
namespace {

using bspline::Knots;
using bspline::Side;

// De Boor's scheme at both ends of a non-empty part of the domain. An end that is a knot already yields fractions of
// exactly 0 or 1, so multiplicities need no counting and the points that should stay do so to the last bit.
MyNurbsCurveRecord Cut(const MyNurbsCurveRecord& curve, KitInterval interval) {
  const Knots knots = curve.knots;
  const int degree = knots.degree;
  // The start looks right and the end looks left, so that an end lying on a knot picks the span
  // inside the interval and not the one beyond it.
  const int first_span = bspline::FindSpan(knots, interval.start, Side::Right);
  const int last_span = std::max(first_span, bspline::FindSpan(knots, interval.end, Side::Left));

  // These are the control points that act on the interval, last_span - first_span + degree + 1 of
  // them. The curve's knots strictly inside the interval then go between the repeated start and
  // the repeated end, which makes the counts of knots and points agree.
  MyNurbsCurveRecord piece{{curve.points.begin() + first_span - degree, curve.points.begin() + last_span + 1},
                           BezierKnots(degree, interval)};
  piece.knots.values.insert(piece.knots.values.begin() + degree + 1, knots.values.begin() + first_span + 1,
                            knots.values.begin() + last_span + 1);

  std::vector<MyNurbsPoint>& points = piece.points;
  for (int round = 1; round <= degree; ++round) {
    // Going upwards lets each point be overwritten in place, as it needs its right neighbour from
    // the round before. Point i is final after round degree - i, and point 0 ends on the curve.
    // Cutting degree 2 on 0 0 0 1 1 1 at 0.5 uses the fraction 0.5 in both rounds.
    for (int i = 0; i <= degree - round; ++i) {
      const double low = knots[first_span - degree + round + i];
      points[i] = Between(points[i], points[i + 1], (interval.start - low) / (knots[first_span + 1 + i] - low));
    }
  }
  // The mirror image of the first scheme, going downwards because each point needs its left
  // neighbour from the round before. It must run second: when both ends lie in one span it works
  // on points that the first scheme has already moved.
  for (int round = 1; round <= degree; ++round) {
    for (int back = 0, i = piece.PointCount() - 1; back <= degree - round; ++back, --i) {
      // The knots below the start have just been replaced by it.
      const double low = std::max(knots[last_span - back], interval.start);
      const double high = knots[last_span + degree - round + 1 - back];
      points[i] = Between(points[i - 1], points[i], (interval.end - low) / (high - low));
    }
  }
  return piece;
}

MyNurbsStatus CheckWithinDomain(const MyNurbsCurveRecord& curve, KitInterval interval) {
  const KitInterval domain = curve.knots.Domain();
  if (domain.Contains(interval.start) && domain.Contains(interval.end)) return MyNurbsStatus::Ok;
  return my_N_error_hook(MyNurbsError::ParameterOutside);
}

bool CanTake(const MyNurbsCurveRecord& given, const MyNurbsCurveRecord& result) {
  // The counts of a piece depend on the knots inside the interval, so this can only be asked once
  // the cut is made.
  return !given.IsAllocated() || (given.Degree() == result.Degree() && given.points.size() == result.points.size() &&
                                  given.knots.values.size() == result.knots.values.size());
}

}  // namespace

MyNurbsStatus my_N_crv_extract(const MyNurbsCurveRecord& curve, KitInterval interval, MyNurbsCurveRecord& piece) {
  if (interval.end <= interval.start) return ReportNurbsError(MyNurbsError::Degenerate);
  if (Failed(CheckWithinDomain(curve, interval))) return MyNurbsStatus::Failed;
  return DeliverCurve(Cut(curve, interval), curve, piece);
}

MyNurbsStatus my_N_crv_segment(const MyNurbsCurveRecord& curve, KitInterval interval, MyNurbsCurveRecord& piece) {
  if (interval.end <= interval.start) return MyNurbsStatus::EmptyInterval;
  if (Failed(CheckWithinDomain(curve, interval))) return MyNurbsStatus::Failed;
  MyNurbsCurveRecord result = Cut(curve, interval);
  // The piece is complete before the output is touched, so a failure leaves the record as it was,
  // and it may be the source curve itself.
  if (!CanTake(piece, result)) return MyNurbsStatus::Failed;
  piece = std::move(result);
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_crv_split(const MyNurbsCurveRecord& curve, double u, MyNurbsCurveRecord& left,
                             MyNurbsCurveRecord& right) {
  const KitInterval domain = curve.knots.Domain();
  // Knots of degree 0 over the domain hold just its two ends, so u is measured against the domain
  // and not against the outer knots of an unclamped curve.
  if (Failed(my_N_param_inside(BezierKnots(0, domain), u, "my_N_crv_split"))) return MyNurbsStatus::Failed;
  MyNurbsCurveRecord before = Cut(curve, {domain.start, u});
  MyNurbsCurveRecord after = Cut(curve, {u, domain.end});
  // Both records are tested before either is written, so a misfit in one leaves the other alone
  // too.
  if (!CanTake(left, before) || !CanTake(right, after)) return MyNurbsStatus::Failed;
  // The two schemes round differently, and the halves must meet.
  after.points.front() = before.points.back();
  left = std::move(before);
  right = std::move(after);
  return MyNurbsStatus::Ok;
}

MyNurbsStatus my_N_crv_bezier(const MyNurbsCurveRecord& curve, std::span<MyNurbsCurveRecord> segments) {
  const Knots knots = curve.knots;
  auto segment = segments.begin();
  for (int span = knots.degree; span < knots.PointCount(); ++span) {
    if (knots[span] == knots[span + 1]) continue;
    // Too few records make the call fail, but the segments written before that stay. Records left
    // over are not touched.
    if (segment == segments.end() || Failed(my_N_crv_segment(curve, {knots[span], knots[span + 1]}, *segment++))) {
      return MyNurbsStatus::Failed;
    }
  }
  return MyNurbsStatus::Ok;
}

MyNurbsPoint Blossom(const MyNurbsCurveRecord& curve, int span, std::span<const double> arguments) {
  const Knots knots = curve.knots;
  const int degree = knots.degree;
  std::array<MyNurbsPoint, bspline::kMaxDegree + 1> points;
  std::copy_n(curve.points.begin() + span - degree, degree + 1, points.begin());
  for (int round = 1; round <= degree; ++round) {
    // Each round has its own argument, taken from last to first. If the arguments are the knots
    // just after the span, the last fraction of each round is exactly 1, and the curve's own
    // control point comes out unchanged.
    const double u = arguments[degree - round];
    for (int i = 0; i <= degree - round; ++i) {
      // This knot is at or below the span's start and the other is at or above its end, so the
      // divisor is positive as long as the span is not empty.
      const double low = knots[span - degree + round + i];
      points[i] = Between(points[i], points[i + 1], (u - low) / (knots[span + 1 + i] - low));
    }
  }
  return points[0];
}

// The Oslo algorithm: each new control point is one blossom.
MyNurbsCurveRecord RefineKnots(const MyNurbsCurveRecord& curve, const MyNurbsKnots& finer) {
  MyNurbsCurveRecord refined{.knots = finer};
  const Knots knots = finer;
  for (int i = 0; i < knots.PointCount(); ++i) {
    const auto arguments =
        knots.values.subspan(static_cast<std::size_t>(i) + 1, static_cast<std::size_t>(knots.degree));
    // Refining degree 2 from 0 0 0 1 1 1 to 0 0 0 0.5 1 1 1 gives point 1 the arguments 0 and 0.5.
    // The fractions are then 0.5 and 0, which yields the point halfway between the curve's first
    // two.
    refined.points.push_back(Blossom(curve, bspline::FindSpan(curve.knots, knots[i]), arguments));
  }
  return refined;
}

}  // namespace ostrel
