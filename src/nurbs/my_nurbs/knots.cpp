// Spans, checks and edits of a knot vector.
#include "nurbs/my_nurbs/knots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ostrel {

using bspline::Knots;
using bspline::Side;

// Finds parameters in a flat knot vector, checks its form and edits it in place. Span lookup goes
// through my_N_find_span, and my_N_span_mult then counts equal knots outward from the span found.
// The checks report through the error hook and change nothing, while the edits check nothing
// themselves.
double my_N_knot_resolution(const Knots& knots) { return bspline::ShareOfKnotRange(knots.values, kMyNurbsKnotShare); }

MyNurbsKnots BezierKnots(int degree, KitInterval interval) {
  const auto order = static_cast<std::size_t>(degree) + 1;
  MyNurbsKnots knots{degree, std::vector<double>(order, interval.start)};
  knots.values.insert(knots.values.end(), order, interval.end);
  return knots;
}

std::optional<int> my_N_find_span(const Knots& knots, double u, Side side) {
  if (side == Side::Right || side == Side::Left) return bspline::FindSpan(knots, u, side);
  ReportNurbsError(MyNurbsError::BadOption);
  return std::nullopt;
}

std::optional<MyNurbsSpan> my_N_span_mult(const Knots& knots, double u, Side side) {
  const auto span = my_N_find_span(knots, u, side);
  if (!span) return std::nullopt;
  // Here the multiplicity is not counted but taken from the clamped form, in which an end knot
  // occurs degree + 1 times.
  if (u == (side == Side::Right ? knots.End() : knots.Start())) return MyNurbsSpan{*span, knots.degree + 1};

  const int step = side == Side::Right ? -1 : 1;
  int multiplicity = 0;
  // From the right, the run of u ends at the span's own index and is walked down; from the left,
  // it starts one further and is walked up. With degree 2 and knots 0 0 0 1 1 2 2 2, u = 1 gives 2
  // either way. A u between knots gives 0.
  for (int i = side == Side::Right ? *span : *span + 1; i >= 0 && i <= knots.LastIndex() && knots[i] == u; i += step) {
    ++multiplicity;
  }
  return MyNurbsSpan{*span, multiplicity};
}

MyNurbsStatus my_N_param_inside(const Knots& knots, double u, std::string_view context) {
  // Both comparisons are false for NaN, so that is refused too.
  if (knots.values.front() < u && u < knots.values.back()) return MyNurbsStatus::Ok;
  return my_N_error_hook(MyNurbsError::ParameterOutside, context);
}

int my_N_count_segments(const Knots& knots) {
  int count = 0;
  for (int i = knots.degree; i < knots.PointCount(); ++i) count += knots[i] != knots[i + 1] ? 1 : 0;
  return count;
}

MyNurbsStatus my_N_knots_range_check(const Knots& knots, KitInterval interval) {
  const bool valid =
      knots.Start() <= interval.start && interval.start < interval.end && interval.end <= knots.End() && knots.Ascend();
  return valid ? MyNurbsStatus::Ok : my_N_error_hook(MyNurbsError::BadKnots);
}

MyNurbsStatus my_N_knots_check(const Knots& knots) {
  const std::vector<int> runs = bspline::GatherKnots(knots.values).multiplicities;
  // The count of runs comes first because the later tests need a first and a last run to exist.
  // For degree 3 the end runs must be 4 long and the inner ones at most 3.
  const bool valid = runs.size() >= 2 && runs.front() - 1 == knots.degree && runs.back() - 1 == knots.degree &&
                     std::all_of(runs.begin() + 1, runs.end() - 1, [&](int run) { return run <= knots.degree; }) &&
                     knots.Ascend();
  return valid ? MyNurbsStatus::Ok : my_N_error_hook(MyNurbsError::BadKnots);
}

void my_N_knots_remap(MyNurbsKnots& knots, KitInterval interval) {
  const KitInterval old{knots.values.front(), knots.values.back()};
  // Returning here spares knots that already fit from being rounded again.
  if (old.start == interval.start && old.end == interval.end) return;
  const double scale = interval.Length() / old.Length();
  // Clamping keeps rounding from carrying a knot past an end. From 0..2 to 10..14 the scale is 2,
  // and knot 1 becomes 12.
  for (double& knot : knots.values) knot = interval.Clamp((knot - old.start) * scale + interval.start);
  std::fill_n(knots.values.begin(), knots.degree + 1, interval.start);
  std::fill_n(knots.values.rbegin(), knots.degree + 1, interval.end);
}

void my_N_snap_knots(MyNurbsKnots& knots, double tolerance) {
  for (std::size_t i = 1; i < knots.values.size(); ++i) {
    // The predecessor may itself have been moved, so a chain does not collapse: with tolerance
    // 0.1, the knots 0, 0.06, 0.12 become 0, 0, 0.12.
    if (std::abs(knots.values[i] - knots.values[i - 1]) < tolerance) knots.values[i] = knots.values[i - 1];
  }
}

bspline::DistinctKnots my_N_distinct_knots(const Knots& knots) {
  return bspline::GatherKnots(knots.values, my_N_knot_resolution(knots));
}

}  // namespace ostrel
