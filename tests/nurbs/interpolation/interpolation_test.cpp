// Interpolation plans, banded collocation and refitting, judged by how closely the result follows its source.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "nurbs/evaluate.h"
#include "nurbs/interpolation/refit.h"

namespace ostrel {
namespace {

using std::numbers::pi;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// Judges interpolation plans, the collocation system built from them and the refitting of part of
// a curve against two analytic sources. A plan says where to sample and which knots to use;
// Interpolate samples a source there and solves for the control points, and LargestDeviation
// compares the result with the same source between the samples. Helix is no polynomial, so its
// error depends on how fine the spans are, while Cubic can be met up to rounding from degree 3 on.
Zel_Point3D Helix(double t) { return {std::cos(t), std::sin(t), t / 4}; }
Zel_Point3D Cubic(double t) { return {t, t * t - 1, t * t * t / 10}; }

template <typename Source>
double LargestDeviation(const InterpolatedCurve& curve, const Source& source) {
  const auto flat = *bspline::FlattenKnots(curve.knots.values, curve.knots.multiplicities,
                                           curve.control_points.size() + curve.degree + 1);
  double largest = 0;
  // 997 is prime, so apart from the two ends no sample falls on a simple fraction of the range
  // such as 1/2 or 1/4, where a plan may have put an interpolation point and the error vanishes by
  // construction.
  for (int i = 0; i <= 997; ++i) {
    const double t = std::lerp(flat.front(), flat.back(), i / 997.0);
    const auto control_point = [&](int index) { return bspline::Weighted(curve.control_points[index]); };
    largest = std::max(largest, Distance(bspline::CurvePoint({flat, curve.degree}, t, control_point), source(t)));
  }
  return largest;
}

template <typename Source>
std::optional<InterpolatedCurve> Interpolate(const InterpolationPlan& plan, const Source& source) {
  return InterpolateSamples(plan, *SampleAtParameters(plan.parameters, source));
}

TEST(InterpolationPlan, ArcSpansGrowWithSweepAndRadiusWithinBounds) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // A full turn at radius 0 gets 4 spans and so does a sweep of 20; a larger radius adds spans up
  // to 24, while an infinite one falls back to 1.
  const struct {
    double radius, sweep;
    int spans;
  } cases[] = {{2, pi / 2, 1}, {2, -2, 2},     {1, 3 * pi / 2, 3}, {1, 20, 4},     {10, 2 * pi, 8},  {1000, 1, 6},
               {0.01, 1, 1},   {0, 2 * pi, 4}, {-5, 1, 1},         {1e300, 1, 24}, {kInfinity, 1, 1}};
  for (const auto& c : cases) EXPECT_EQ(st_arc_span_count(c.radius, 0, c.sweep), c.spans) << c.radius;
}

TEST(InterpolationPlan, PlacesSamplesAndKnots) {
  const InterpolationPlan arc = st_arc_interpolation_setup(2, 0, 3, 2.0);
  // Nine samples and 6 + 3 + 6 = 15 knots give degree 15 - 9 - 1 = 5; the factor 2.0 stretches 0
  // to 3 into 0 to 6.
  EXPECT_THAT(arc.parameters, Pointwise(DoubleNear(1e-15), {0.0, 0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 5.5, 6.0}));
  EXPECT_THAT(st_merge_interpolation_knots(arc).values, ElementsAre(0, 3, 6));
  EXPECT_THAT(st_merge_interpolation_knots(arc).multiplicities, ElementsAre(6, 3, 6));

  const double unit[] = {0, 1};
  EXPECT_THAT(st_sweep_profile_setup(3, unit).parameters, ElementsAre(0, 0.125, 0.25, 0.5, 0.75, 1));
  EXPECT_THAT(st_merge_interpolation_knots(st_sweep_profile_setup(3, unit, 2)).values, ElementsAre(0, 0.5, 1));
  EXPECT_THAT(st_merge_interpolation_knots(st_sweep_profile_setup(1, unit)).multiplicities, ElementsAre(2, 2));
}

TEST(Collocation, FollowsASmoothCurveWithAnyNumberOfSpans) {
  EXPECT_LT(LargestDeviation(*Interpolate(st_arc_interpolation_setup(4, 0, 2 * pi), Helix), Helix), 1e-4);
  // With triple inner knots as above, n spans have 3n + 3 control points, so this system has 60003
  // unknowns, far too many for a dense matrix.
  EXPECT_LT(LargestDeviation(*Interpolate(st_arc_interpolation_setup(20000, 0, 50), Helix), Helix), 1e-11);
  const double breakpoints[] = {-1, 0, 0.25, 2, 3};
  for (const int degree : {3, 5, 11}) {
    EXPECT_LT(LargestDeviation(*Interpolate(PlanBetweenBreakpoints(breakpoints, degree), Cubic), Cubic), 1e-9);
    EXPECT_LT(LargestDeviation(*Interpolate(PlanThroughBreakpoints(breakpoints, degree), Cubic), Cubic), 1e-9);
  }
}

TEST(Collocation, RefusesSingularSystemsAndResultsThatAreNotNumbers) {
  EXPECT_FALSE(BuildCollocationMatrix(st_arc_interpolation_setup(1, 2, 2)));
  EXPECT_FALSE(BuildCollocationMatrix(st_arc_interpolation_setup(2, 0, std::nan(""))));
  // The basis function of the last control point is zero up to t = 1, so without a sample beyond 1
  // its column is empty. The next case puts a sample exactly at 1 and fails alike.
  EXPECT_FALSE(BuildCollocationMatrix({1, {0, 0.1, 0.2}, {0, 0, 1, 2, 2}}));
  EXPECT_FALSE(BuildCollocationMatrix({1, {0, 0.5, 1}, {0, 0, 1, 2, 2}}));
  EXPECT_FALSE(BuildCollocationMatrix({1, {0, 1}, {0, 0, 1}}));
  // The plan itself can be solved; it is the sample at t = 0, where 1 / t is infinite, that spoils
  // the result.
  EXPECT_FALSE(Interpolate(st_arc_interpolation_setup(1, 0, 1), [](double t) { return Zel_Point3D{1 / t, 0, 0}; }));
}

TEST(Refit, KeepsInnerKnotsAndHoldsTheRangeToTheCurve) {
  const double knots[] = {0, 1, 2, 3, 4};
  const auto refit_knots = [&](double start, double end) {
    const auto curve =
        RefitCurvePart(3, knots, st_find_knot_span_range(3, knots, start, end), Cubic, CollapsedRange::Fail);
    EXPECT_LT(LargestDeviation(*curve, Cubic), 1e-10);
    return curve->knots.values;
  };
  // A reversed range is put in order, and the knots 1 and 2 inside it stay where they were.
  EXPECT_THAT(refit_knots(2.5, 0.5), ElementsAre(0.5, 1, 2, 2.5));
  EXPECT_THAT(refit_knots(1, 2), ElementsAre(1, 2));
  EXPECT_THAT(refit_knots(-3, 1.5), ElementsAre(0, 1, 1.5));
  // Slivers at the ends are joined to their neighbours.
  EXPECT_THAT(refit_knots(1 - 5e-6, 3 + 2e-6), ElementsAre(1 - 5e-6, 2, 3 + 2e-6));

  EXPECT_TRUE(st_find_knot_span_range(3, knots, 5e-5, 9).whole_curve);
  EXPECT_FALSE(st_find_knot_span_range(3, knots, -1, 3).whole_curve);
  // The start is 0.0005 short of knot 1: at degree 11 that sliver is joined to the next span, at
  // degree 10 it is kept and the range begins in the span of knot 0.
  EXPECT_EQ(st_find_knot_span_range(11, knots, 0.9995, 3).first_knot, 1);
  EXPECT_EQ(st_find_knot_span_range(10, knots, 0.9995, 3).first_knot, 0);
}

TEST(Refit, FailsWithItsSourceOrOnACollapsedRange) {
  const double knots[] = {0, 1};
  const KnotSpanRange tiny = st_find_knot_span_range(3, knots, 0.5, 0.50001);
  EXPECT_FALSE(RefitCurvePart(3, knots, tiny, Cubic, CollapsedRange::Fail));
  EXPECT_TRUE(RefitCurvePart(3, knots, tiny, Cubic, CollapsedRange::KeepOneSpan));
  // KeepOneSpan accepts a short range, but not a source that gives no points.
  EXPECT_FALSE(RefitCurvePart(
      3, knots, tiny, [](double) { return std::nullopt; }, CollapsedRange::KeepOneSpan));
}

}  // namespace
}  // namespace ostrel
