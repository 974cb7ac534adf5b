/*
 * Cuts the run of distinct knots around a parameter piece out of a rational B-spline with knots,
 * together with the control points and weights that belong to it, and puts them into a new curve.
 * NarrowSplineToPiece checks size and consistency, finds the run by binary search and turns knot
 * positions into point positions by counting multiplicities. When a check fails or the run is
 * longer than half of the knots, the caller gets the input spline itself.
 */
#include "records/geometry/curves/spline_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <vector>

namespace ostrel {
namespace {

std::int64_t CountKnotsBefore(const st_b_spline_curve& spline, std::int64_t distinct_knot) {
  const auto first = spline.knot_multiplicities.begin();
  return std::accumulate(first, first + static_cast<std::ptrdiff_t>(distinct_knot), std::int64_t{0});
}

bool IsConsistent(const st_b_spline_curve& spline) {
  const std::size_t point_count = spline.control_points_list.size();
  // The sizes are compared before the knots are counted. Knots counted with multiplicity must
  // equal the points plus the order, or the point positions worked out from them would be wrong.
  return spline.degree >= 1 && spline.weights_data.size() == point_count &&
         spline.knot_multiplicities.size() == spline.knots.size() && std::ranges::is_sorted(spline.knots) &&
         std::ranges::all_of(spline.knot_multiplicities, [](int32_t count) { return count >= 1; }) &&
         CountKnotsBefore(spline, std::ssize(spline.knots)) == std::ssize(spline.weights_data) + 1 + spline.degree;
}

template <typename Value>
std::vector<Value> Slice(const std::vector<Value>& values, std::int64_t first, std::int64_t end) {
  return {values.begin() + static_cast<std::ptrdiff_t>(first), values.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace

Ref<st_b_spline_curve> NarrowSplineToPiece(const Ref<st_b_spline_curve>& spline, const ParameterRange& piece) {
  const std::vector<double>& knots = spline->knots;
  const std::int64_t order = std::int64_t{spline->degree} + 1;
  // One order of knots lies outside an unclamped curve, clamping it moves the points of the next, and the piece rests
  // on the third.
  const std::int64_t margin = 3 * order;
  // With degree 3 the order is 4 and the margin 12, so a spline of 48 distinct knots or fewer is
  // returned as it is. The negated comparison also turns away a piece with a NaN bound.
  if (std::ssize(knots) <= 4 * margin || !(piece.start < piece.end) || !IsConsistent(*spline)) return spline;

  const std::int64_t first =
      std::max<std::int64_t>(std::ranges::lower_bound(knots, piece.start) - knots.begin() - margin, 0);
  const std::int64_t end =
      std::min<std::int64_t>(std::ranges::upper_bound(knots, piece.end) - knots.begin() + margin, std::ssize(knots));
  if (2 * (end - first) > std::ssize(knots)) return spline;

  const std::int64_t first_point = CountKnotsBefore(*spline, first);
  // A curve has as many points as knots, counted with multiplicity, less its order. With degree 3,
  // simple knots and a run from 10 to 40, points 10 to 36 are taken: 26 points for 30 knots.
  const std::int64_t end_point = CountKnotsBefore(*spline, end) - order;
  Ref<st_b_spline_curve> window = st_new_rational_b_spline_curve_with_knots();
  window->header = spline->header;
  window->degree = spline->degree;
  window->knots = Slice(knots, first, end);
  window->knot_multiplicities = Slice(spline->knot_multiplicities, first, end);
  window->control_points_list = Slice(spline->control_points_list, first_point, end_point);
  window->weights_data = Slice(spline->weights_data, first_point, end_point);
  return window;
}

}  // namespace ostrel
