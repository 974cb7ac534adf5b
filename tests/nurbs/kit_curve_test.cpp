// The kit's context, its curves with their offsets, and the repair of trimming loops.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "nurbs/kit/face.h"
#include "nurbs/kit/offset.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

// Exercises the kit's context, the making, splitting and approximating of its curves, their
// offsets, and the closing of gaps between trimming curves. Most curve tests start from the curve
// built here, whose ten knots at degree 3 call for six control points, and damage, scale or split
// a copy of it before comparing the result with the original data. The trimming tests build loops
// from straight sides in parameter space and look at where neighbouring ends meet afterwards.
bspline::CurveData Cubic() { return WavyCurve(3, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}, true); }

TEST(KitContext, IsMadeOnceAndEndsAtOnce) {
  StartNurbsKitContext();
  // The odd size marks this context: if the second start made a new one, the default of 100000
  // would be back.
  CurrentKitContext().cache_sizes.curve_pieces = 7;
  StartNurbsKitContext();
  EXPECT_EQ(CurrentKitContext().cache_sizes.curve_pieces, 7u);
  EndNurbsKitContext();
  EXPECT_FALSE(HasNurbsKitContext());
  EXPECT_EQ(CurrentKitContext().cache_sizes.curve_pieces, 100000u);
}

TEST(KitCurve, ScalesWeightsIntoRangeWhereOneFactorDoes) {
  // A factor common to all weights cancels out of a rational curve, so the points must stay the
  // same even when the sign turns.
  for (const double factor : {1e-9, 1e6, -1.0}) {
    auto data = Cubic();
    for (double& weight : data.weights) weight *= factor;
    ExpectPieceOf(KitReadBsplineCurve(*KitCreateBsplineCurve(data)), data);
    // One weight now stands 1e7 times further from the others, a ratio that no common factor can
    // mend.
    data.weights[2] *= 1e7;
    EXPECT_EQ(KitCreateBsplineCurve(data).Status(), KitStatus::Failure);
  }
  // The tiny weight is replaced by 1 and the missing third is filled with 1, while a negative
  // weight of usable size is kept.
  EXPECT_THAT(UsableWeights(std::vector{5e-8, -0.5}, 3), ElementsAre(1, -0.5, 1));
}

TEST(KitCurve, RefusesDataThatDoesNotFit) {
  void (*const damages[])(bspline::CurveData&) = {
      [](auto& d) { d.degree = -1; },
      [](auto& d) { d.degree = 0x7fffffff; },
      [](auto& d) { d.points.clear(); },
      [](auto& d) { d.weights.pop_back(); },
      [](auto& d) { d.knots.values.pop_back(); },
      [](auto& d) { d.knots.multiplicities[1] = 0x7fffffff; },
      [](auto& d) {
        // The sum is still 4 - 1 + 3 + 4 = 10, so a check of the knot count alone would let the
        // negative entry pass.
        d.knots.multiplicities = {4, -1, 3, 4};
      },
      [](auto& d) { d.knots.values[1] = 2.5; },
      [](auto& d) { d.knots.values[1] = std::nan(""); },
      [](auto& d) {
        // The count fits here too, but the knots do not ascend and the domain has no length.
        d.knots.values = {1, 1, 1, 1};
      },
      [](auto& d) { d.points[1].x = HUGE_VAL; },
      [](auto& d) { d.weights[1] = 0; },
  };
  // Taken by reference, because the message gets the index of the case from the address of the
  // element.
  for (const auto& damage : damages) {
    auto data = Cubic();
    damage(data);
    EXPECT_FALSE(KitCreateBsplineCurve(data)) << &damage - damages;
  }
}

TEST(KitCurve, SplitsAtItsEndsAndLeavesNoSliverAtAKnot) {
  // The two ends, a place 1e-13 before the knot at 1, where a cut would leave a sliver, and the
  // middle of a span.
  for (const double t : {0.0, 1 - 1e-13, 1.5, 3.0}) {
    KitBSplineCurve before = *KitCreateBsplineCurve(Cubic());
    // The split shortens the curve it is given to the first part and returns the second, hence the
    // fresh curve in each round.
    const auto after = KitSplitCurveAtParameter(before, t);
    ASSERT_TRUE(after);
    // Parameters outside the curve are held to its ends, so 9 gives the end of the first part and
    // -9 the start of the second; both must be the point of the cut.
    EXPECT_THAT((*before.Evaluate(9, 1))[0], IsWithin(1e-11, PointOf(Cubic(), t)));
    EXPECT_THAT(after->PointAt(-9), IsWithin(1e-11, PointOf(Cubic(), t)));
    // At t = 0 nothing lies before the cut and at t = 3 nothing after it, so there the point above
    // is the whole check.
    if (t > 0) ExpectPieceOf(KitReadBsplineCurve(before), Cubic());
    if (t < 3) ExpectPieceOf(KitReadBsplineCurve(*after), Cubic());
    EXPECT_EQ(KitSplitCurveAtParameter(before, 3.1).Status(), KitStatus::Failure);
  }
}

TEST(KitCurve, IsApproximatedOnFewerKnotsOnlyWhenAsked) {
  // The middle point is 1e-4 off the straight line, well within the tolerance of 1e-3, so the knot
  // at 1 could go; rebuilding must keep it all the same.
  const auto line = *KitCreateBsplineCurve({1, {{0, 1, 2}, {2, 1, 2}}, {{}, {1, 1e-4, 0}, {2, 0, 0}}});
  EXPECT_EQ(RebuildKitCurve(line, 1e-3)->Record(), line.Record());
  EXPECT_THAT(KitApproximateCurve(line, std::vector{0.0, 2.0}, 1e-3)->curve.KnotValues(), ElementsAre(0, 2));
}

TEST(KitOffset, KeepsItsDistanceOnTheLeftAndTheParameters) {
  auto data = Cubic();
  data.points[1] = data.points[0];  // no tangent at the ends
  data.points[4] = data.points[5];
  for (const auto& basis : {*KitCreateBsplineCurve(Cubic()), *KitCreateBsplineCurve(data),
                            *KitBSplineCurve::Arc({{1e4, 0, 0}}, 100, 100, {0, 360})}) {
    // The normal has length 2, yet the distance must stay 0.3: it gives a direction and no scale.
    const auto offset = KitOffsetCurve({}, basis, kKitOffsetTolerance, {0, 0, 2}, 0.3);
    ASSERT_TRUE(offset);
    const KitInterval range = basis.Interval();
    // The samples keep 1e-4 away from the ends, since the second curve has no tangent there to
    // compute the expected point from.
    for (const double t : Samples(range.start + 1e-4, range.end - 1e-4, 500)) {
      const auto jet = *basis.Evaluate(t, 1);
      ASSERT_THAT(offset->PointAt(t), IsWithin(1e-6, jet[0] + Normalized(kUnitZ.Cross(jet[1])) * 0.3)) << t;
    }
  }
}

TEST(KitOffset, RoundsCornersAndSkipsSpansThatStandStill) {
  const Zel_Point3D corner{5, 0, 0};
  // The path runs along +x, rests at the corner from t = 1 to 2, then runs along -y. Seen from +z
  // its left side is +y at first and +x later, hence (5, 1, 0) and (6, -5, 0) below.
  const auto path = *KitCreateBsplineCurve({1, {{0, 1, 2, 3}, {2, 1, 1, 2}}, {{}, corner, corner, {5, -5, 0}}});
  const auto offset = KitOffsetCurve({}, path, 1e-6, kUnitZ, 1);
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->PointAt(1), Zel_Point3D(5, 1, 0));
  EXPECT_EQ(offset->PointAt(3), Zel_Point3D(6, -5, 0));
  // A sharp corner at (6, 1, 0) would be 1.41 away from the path's corner; a rounded one stays at
  // distance 1.
  for (const double t : Samples(1, 1.002)) EXPECT_NEAR(Distance(offset->PointAt(t), corner), 1, 1e-6);

  // The first leg runs along x itself, so with this normal it has no left side.
  EXPECT_EQ(KitOffsetCurve({}, path, 1e-6, kUnitX, 1).Status(), KitStatus::Failure);
  EXPECT_EQ(KitOffsetCurve({}, path, 1e-6, {}, 1).Status(), KitStatus::BadArgument);
}

// The loop runs from the first point to the second in either sense; a reversed entry just stores
// its line the other way round.
KitTrimEntry Side(const Zel_Point3D& from, const Zel_Point3D& to, KitSense sense = KitSense::Forward) {
  return {sense == KitSense::Forward ? *KitBSplineCurve::Line(from, to) : *KitBSplineCurve::Line(to, from), sense};
}

TEST(TrimRepair, ChoosesTheMeetingPoint) {
  // One unit of u or v is 10 units long here, so the vertex (5.1, 4.9, 0) used below lies at
  // (0.51, 0.49).
  const auto square = *KitBSplineSurface::Bilinear({{{}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}}});
  const Zel_Point3D end{0.5, 0.5, 0};  // of the previous curve, which runs along u
  const struct {
    const char* what;
    Zel_Point3D from, to;
    std::optional<Zel_Point3D> meeting;
    bool prefer_lower_degree = false;
    const KitSurface* surface = nullptr;
  } cases[] = {
      {"no gap", end, {0.5, 1, 0}, {}},
      {"too wide", {0.56, 0.5, 0}, {1, 1, 0}, {}},
      {"short of a corner", {0.52, 0.52, 0}, {0.52, 1, 0}, {{0.52, 0.5, 0}}},
      {"crossing", {0.48, 0.49, 0}, {0.48, 1, 0}, {{0.48, 0.5, 0}}},
      {"nearly in line", {0.52, 0.51, 0}, {1, 0.55, 0}, {{0.51, 0.505, 0}}},
      {"the line keeps its end", {0.52, 0.52, 0}, {0.52, 1, 0}, end, true},
      {"the vertex is on the surface", {0.52, 0.52, 0}, {0.52, 1, 0}, {{0.51, 0.49, 0}}, true, &square},
  };
  NurbsKitContext context;
  for (const auto& c : cases) {
    for (const KitSense sense : {KitSense::Forward, KitSense::Reversed}) {
      KitTrimEntry previous = Side({0, 0.5, 0}, end, sense);
      KitTrimEntry next = Side(c.from, c.to, sense);
      // Gives the next curve a higher degree than the straight previous one, so that the cases
      // preferring the lower degree have something to choose by.
      next.curve.ElevateDegree(2);
      next.surface = c.surface;
      const KitTrimGap gap{Distance(end, c.from), {{0, 1}, {0, 1}}, c.prefer_lower_degree};
      EXPECT_EQ(*my_fix_trim_curves(context, next, previous, {5.1, 4.9, 0}, gap), c.meeting.has_value()) << c.what;
      EXPECT_EQ(next.curve.EndPoint(next.Entry()), c.meeting.value_or(c.from)) << c.what;
      EXPECT_EQ(previous.curve.EndPoint(previous.Exit()), c.meeting.value_or(end)) << c.what;
      // Moving an end must not change the parameter range.
      EXPECT_EQ(next.curve.Interval().Length(), 1.0) << c.what;
    }
  }
}

TEST(TrimRepair, LoopCheckClosesGapsAndWarnsOfSmallOnesThatStay) {
  NurbsKitContext context;
  // Two of the three corners stay open by 0.01 in both u and v, a gap of 0.0141 each.
  KitFace triangle{{{Side({}, {0.99, 0, 0}), Side({1, 0.01, 0}, {1, 1, 0}), Side({1, 1, 0}, {0.01, 0.01, 0})}}};
  EXPECT_THAT(*triangle.CheckLoops(context), testing::FieldsAre(2, testing::Gt(0.01), 0.0));

  // The region of this loop has no height, so no gap is small enough to repair.
  const auto plane = *KitBSplineSurface::Bilinear({{{}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0}}});
  for (const double gap : {1e-6, 0.1}) {
    KitFace slit{{{Side({}, kUnitX), Side(kUnitX, {gap, 0, 0})}}};
    slit.loops[0][0].surface = &plane;
    // Takes away a report left from earlier, so that the one read below comes from this check.
    TakeKitReport();
    ASSERT_TRUE(slit.CheckLoops(context, true));
    EXPECT_EQ(TakeKitReport().value_or(KitReportLine{}).code, gap < 1e-3 ? kKitWarning : 0);
    // The plane is 3 units long per unit of u, so the gap is 3 * gap wide on it; the tolerance is
    // twice that.
    EXPECT_NEAR(slit.loops[0][0].tolerance, 6 * gap, 1e-12);
  }
}

}  // namespace
}  // namespace ostrel::test
