// Refitting a part of a B-spline by interpolation.
#include "nurbs/interpolation/refit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ostrel {
namespace {

// Refits a stretch of a B-spline by finding the knots that enclose it, sampling the curve at
// planned parameters and solving for new control points. A KnotSpanRange links the steps: the
// search fills it, the plan is built from it, and trimming may move its two indices, after which
// plan and samples are made again. Moving an index only drops inner knots; start and end stay, so
// the result covers the same parameters.
constexpr double kWholeCurveTolerance = 1e-4;
constexpr double kOnKnotTolerance = 1e-6;
constexpr double kCoincidentSamples = 1e-5;

// Curves of this one degree give up a much longer sliver of their first span.
constexpr int kWideSliverDegree = 11;
constexpr double kWideSliver = 1e-3;

bool HasCoincidentNeighbours(std::span<const Zel_Point3D> samples) {
  const auto coincide = [](const Zel_Point3D& a, const Zel_Point3D& b) { return a.IsEqual(b, kCoincidentSamples); };
  return std::ranges::adjacent_find(samples, coincide) != samples.end();
}

// The index of the first knot that is not below `parameter`, or the number of knots.
int FirstKnotFrom(std::span<const double> knots, double parameter) {
  const auto found = std::partition_point(knots.begin(), knots.end(), [&](double knot) { return knot < parameter; });
  return static_cast<int>(found - knots.begin());
}

}  // namespace

KnotSpanRange st_find_knot_span_range(int degree, std::span<const double> knots, double start, double end) {
  if (start > end) std::swap(start, end);
  const int last = static_cast<int>(knots.size()) - 1;
  const auto held = [&](double parameter) { return std::min(std::max(parameter, knots.front()), knots.back()); };
  KnotSpanRange range{held(start), held(end), 0, last};
  range.whole_curve =
      range.start - knots.front() <= kWholeCurveTolerance && knots.back() - range.end <= kWholeCurveTolerance;
  // The whole curve keeps all its inner knots, as the indices are still 0 and the last.
  if (range.whole_curve) return range;

  // The tolerance treats an end that almost meets a knot as lying on it, so that no sliver span
  // arises. With knots 0, 1, 2, 3 a range from 1.5 to 2 gives the indices 1 and 2.
  range.first_knot = std::max(FirstKnotFrom(knots, range.start + kOnKnotTolerance) - 1, 0);
  range.last_knot = std::min(FirstKnotFrom(knots, range.end - kOnKnotTolerance), last);
  if (degree == kWideSliverDegree && range.first_knot < last &&
      std::abs(range.start - knots[range.first_knot + 1]) < kWideSliver) {
    // The knot just after the start is no longer an inner one, so the sliver joins the next span.
    ++range.first_knot;
  }
  return range;
}

// The ends of the range, not the enclosing knots, bound the plan. Knots 0, 1, 2, 3 with a range
// from 0.5 to 2.5 give the breakpoints 0.5, 1, 2, 2.5.
InterpolationPlan st_restriction_setup(int degree, std::span<const double> knots, const KnotSpanRange& range) {
  std::vector<double> breakpoints = {range.start};
  for (int i = range.first_knot + 1; i < range.last_knot; ++i) breakpoints.push_back(knots[i]);
  breakpoints.push_back(range.end);
  return PlanThroughBreakpoints(breakpoints, std::max(degree, kInterpolationDegree));
}

bool st_trim_degenerate_end_spans(std::span<const Zel_Point3D> samples, int degree, KnotSpanRange& range) {
  const auto count = static_cast<std::size_t>(degree);
  // With degree 5 the first five samples reach from the start to the end of the first span.
  // std::min is needed because first and last must not ask for more samples than there are.
  const bool at_start = HasCoincidentNeighbours(samples.first(std::min(count, samples.size())));
  const bool at_end = HasCoincidentNeighbours(samples.last(std::min(count + 1, samples.size())));
  if (at_start) ++range.first_knot;
  if (at_end) --range.last_knot;
  return at_start || at_end;
}

std::optional<InterpolatedCurve> RefitCurvePart(int degree, std::span<const double> knots, KnotSpanRange range,
                                                const std::function<std::optional<Zel_Point3D>(double)>& point_at,
                                                CollapsedRange collapsed) {
  InterpolationPlan plan = st_restriction_setup(degree, knots, range);
  auto samples = SampleAtParameters(plan.parameters, point_at);
  // The plan's degree is passed, since it may have been raised and decides how many samples belong
  // to a span.
  if (samples && st_trim_degenerate_end_spans(*samples, plan.degree, range)) {
    // Indices 0 and 1 become 1 and 0 when both ends move. KeepOneSpan goes on, as the setup then
    // adds no inner knot and makes one span from start to end.
    if (range.last_knot < range.first_knot && collapsed == CollapsedRange::Fail) return std::nullopt;
    plan = st_restriction_setup(degree, knots, range);
    samples = SampleAtParameters(plan.parameters, point_at);
  }
  if (!samples) return std::nullopt;
  return InterpolateSamples(plan, std::move(*samples));
}

}  // namespace ostrel
