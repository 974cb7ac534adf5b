// Parts of rational B-spline curves with knots, made by sampling and interpolation.
#include "records/geometry/conversion/restriction.h"

#include <cstddef>
#include <functional>
#include <utility>

#include "nurbs/interpolation/refit.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/control_points.h"

namespace ostrel {
namespace {

// A distance between points in space, not a length in the parameter.
constexpr double kShortestPiece = 0.001;

// The evaluator must have been made from the same curve. It is passed in so that splitting at many
// knots flattens them only once.
Ref<st_b_spline_curve> Restrict(const st_b_spline_curve& bspline, const BsplineEvaluator& point_at, double start,
                                double end) {
  const KnotSpanRange range = st_find_knot_span_range(bspline.degree, bspline.knots, start, end);
  // A curve with weights is refitted even as a whole, since the result has none. The copy comes
  // before the evaluator is asked, so it needs no evaluation.
  if (range.whole_curve && !st_bspline_is_rational(bspline)) return CopyRecord(bspline);
  if (!point_at.CanEvaluate()) return nullptr;
  // The reference wrapper spares a copy of the evaluator and its flat knots.
  return st_bspline_from_interpolation(
      RefitCurvePart(bspline.degree, bspline.knots, range, std::cref(point_at), CollapsedRange::Fail));
}

}  // namespace

Ref<st_b_spline_curve> st_restrict_bspline_curve(const st_b_spline_curve& bspline, double start, double end) {
  if (bspline.knots.size() < 2) return nullptr;
  return Restrict(bspline, BsplineEvaluator(bspline), start, end);
}

std::vector<Ref<st_b_spline_curve>> st_split_bspline_at_knots(const st_b_spline_curve& bspline) {
  const std::vector<double>& knots = bspline.knots;
  // A single span is copied as it is, with its weights and without the test for shortness. Fewer
  // than two knots give an empty list, as the loop below does not run.
  if (knots.size() == 2) return {CopyRecord(bspline)};

  const BsplineEvaluator point_at(bspline);
  std::vector<Ref<st_b_spline_curve>> pieces;
  for (std::size_t i = 1; i < knots.size(); ++i) {
    const auto start = point_at(knots[i - 1]);
    const auto end = point_at(knots[i]);
    if (!start || !end || st_points_equal(*start, *end, kShortestPiece)) continue;
    Ref<st_b_spline_curve> piece = Restrict(bspline, point_at, knots[i - 1], knots[i]);
    // Both ends are known and lie apart here, so a span that cannot be refitted is bridged by a
    // straight piece instead of leaving a gap.
    pieces.push_back(piece ? std::move(piece) : StraightBspline(*start, *end));
  }
  return pieces;
}

Ref<st_polyline> st_bspline_to_polyline_samples(const st_b_spline_curve& bspline) {
  Ref<st_polyline> polyline = st_new_polyline();
  // A curve of degree 1 runs straight from control point to control point, so these are exact and
  // no sampling is needed.
  if (bspline.degree == 1) {
    polyline->header = bspline.header;
    polyline->points = bspline.control_points_list;
    return polyline;
  }
  const BsplineEvaluator point_at(bspline);
  const std::vector<double>& knots = bspline.knots;
  // The result is then a polyline without points, not null.
  if (!point_at.CanEvaluate() || knots.size() < 2) return polyline;
  const KnotSpanRange whole = st_find_knot_span_range(bspline.degree, knots, knots.front(), knots.back());
  polyline->points = st_bspline_sample_points(point_at, st_restriction_setup(bspline.degree, knots, whole).parameters);
  return polyline;
}

}  // namespace ostrel
