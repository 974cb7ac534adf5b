// The curve side of the my_N_ routines. Most tests hold the result against the points of the input.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "nurbs/expect_error.h"
#include "nurbs/kit/curve.h"
#include "nurbs/my_nurbs/checks.h"
#include "nurbs/my_nurbs/create.h"
#include "nurbs/my_nurbs/curve/arcs.h"
#include "nurbs/my_nurbs/curve/basis_bounds.h"
#include "nurbs/my_nurbs/curve/cutting.h"
#include "nurbs/my_nurbs/curve/elevation.h"
#include "nurbs/my_nurbs/curve/evaluation.h"
#include "nurbs/my_nurbs/curve/knot_removal.h"
#include "nurbs/my_nurbs/dump.h"
#include "nurbs/my_nurbs/straight_shapes.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

using bspline::Side;
using testing::ElementsAre;
using Error = MyNurbsError;
// Feeds known spline curves to the my_N_ routines and to the KitBSplineCurve methods, then
// compares the results with points computed from the input data. Record and Data convert between
// the core's CurveData and the curve record, and Curves supplies the shared samples. Expected
// failures go through HookedBy or ReportedBy, which give the error code to compare, or are read
// from TakeKitReport. Several tests pass one record as both input and output, so the routines must
// also work in place.
constexpr MyNurbsStatus kOk = MyNurbsStatus::Ok;

// Goes through the kit's own creation, so the record may already be tidied: excess knots are
// dropped, for instance. The result is dereferenced unchecked, so the data must be acceptable.
MyNurbsCurveRecord Record(const bspline::CurveData& data) { return KitCreateBsplineCurve(data)->Record(); }
bspline::CurveData Data(const MyNurbsCurveRecord& record) { return KitReadBsplineCurve(KitBSplineCurve(record)); }

// Clamped on 0 to 4, with every interior multiplicity that the degree allows.
std::vector<bspline::CurveData> Curves() {
  std::vector<bspline::CurveData> curves;
  // The four plain curves come before the four rational ones, and tests rely on the order: index 2
  // is the plain cubic and index 6 the rational one.
  for (const bool rational : {false, true}) {
    curves.push_back(WavyCurve(1, {0, 0, 1, 2.5, 4, 4}, rational));
    curves.push_back(WavyCurve(2, {0, 0, 0, 1, 1, 3, 4, 4, 4}, rational));
    curves.push_back(WavyCurve(3, {0, 0, 0, 0, 0.4, 1, 1, 2, 2, 2, 3.5, 4, 4, 4, 4}, rational));
    curves.push_back(WavyCurve(5, {0, 0, 0, 0, 0, 0, 0.5, 1, 2, 2, 3, 4, 4, 4, 4, 4, 4}, rational));
  }
  return curves;
}

TEST(Knots, SpansAndMultiplicitiesFollowTheSide) {
  const MyNurbsKnots knots{2, {0, 0, 0, 1, 2, 3, 3, 3}};
  const struct {
    double u;
    Side side;
    int span, multiplicity;
  } cases[] = {{0, Side::Right, 2, 3}, {1, Side::Right, 3, 1}, {3, Side::Right, 4, 3}, {0, Side::Left, 2, 3},
               {1, Side::Left, 2, 1},  {3, Side::Left, 4, 3},  {-9, Side::Left, 2, 0}, {9, Side::Right, 4, 0}};
  // At the inner knot 1 the side decides: right gives span 3, from 1 to 2, and left gives span 2,
  // from 0 to 1. At the ends both sides stay in the nearest span that has length, and values
  // outside go there too, with multiplicity 0.
  for (const auto& c : cases) {
    const auto found = my_N_span_mult(knots, c.u, c.side).value();
    EXPECT_EQ(std::pair(found.index, found.multiplicity), std::pair(c.span, c.multiplicity)) << c.u;
  }
  EXPECT_FALSE(my_N_span_mult(knots, 1, static_cast<Side>(3)));
  EXPECT_EQ(TakeKitReport().value().code, 13);
  // The end of the domain does not count as inside.
  EXPECT_EQ(HookedBy(my_N_param_inside(knots, 3)), Error::ParameterOutside);
}

TEST(Knots, NearlyEqualOnesAreGatheredSnappedAndRemapped) {
  // The knot 5e-13 above 0.5 joins its group. The next one does not, being 1.2e-12 above the
  // group's first knot, although it is only 7e-13 above the second.
  EXPECT_THAT(my_N_distinct_knots(MyNurbsKnots{0, {0, 0.5, 0.5 + 5e-13, 0.5 + 1.2e-12, 1}}).multiplicities,
              ElementsAre(1, 2, 1, 1));
  MyNurbsKnots knots{2, {0, 0, 0, 1, 1 + 4e-7, 1 + 8e-7, 2, 2, 2}};
  // Snapping has to come first: the three knots near 1 become one value, and the map from 0..2 to
  // 3..4 then takes it to exactly 3.5.
  my_N_snap_knots(knots, 1e-6);
  my_N_knots_remap(knots, {3, 4});
  EXPECT_THAT(knots.values, ElementsAre(3, 3, 3, 3.5, 3.5, 3.5, 4, 4, 4));
  // After snapping, 3.5 occurs three times, more than degree 2 allows inside the domain.
  EXPECT_EQ(HookedBy(my_N_knots_check(knots)), Error::BadKnots);
  // A quadratic needs three points and so at least six knots; here there are four.
  EXPECT_EQ(HookedBy(my_N_knots_check(MyNurbsKnots{2, {0, 0, 1, 1}})), Error::BadKnots);
}

TEST(CurveRecord, AnAllocatedOutputShrinksButDoesNotGrow) {
  MyNurbsCurveRecord curve = my_N_crv_alloc(5, 2).value();
  EXPECT_EQ(my_N_crv_ensure(curve, 4, 2), kOk);
  // 4 points of degree 2 take 4 + 2 + 1 = 7 knots.
  EXPECT_EQ(curve.knots.values.size(), 7u);
  // The cubic has 15 knots and so 11 points, too many for a record cut down to 4.
  EXPECT_EQ(HookedBy(my_N_crv_copy(Record(Curves()[2]), curve)), Error::TooSmall);
  EXPECT_EQ(HookedBy(my_N_crv_alloc_arrays(curve, 1 << 30, 2)), Error::NoMemory);
}

TEST(CurveCreation, RefusesBadDataAndLeavesTheRecordAlone) {
  const std::vector<Zel_Point3D> points{{0, 0, 0}, {1, 2, 0}, {3, 0, 0}};
  MyNurbsCurveRecord curve;
  // The outer weights stay at 2, so the middle one is the only weight a case can spoil.
  const auto create = [&](const MyNurbsKnots& knots, double weight, KitInterval interval) {
    return my_N_crv_create(knots, std::array{2.0, weight, 2.0}, points, interval, curve);
  };
  EXPECT_EQ(HookedBy(create({0, {0, 1, 2, 3}}, 1, {0, 3})), Error::BadDegree);
  EXPECT_EQ(HookedBy(create(BezierKnots(2), 100.000001, {0, 1})), Error::BadWeight);
  EXPECT_EQ(HookedBy(create(BezierKnots(2), 0.000999, {0, 1})), Error::BadWeight);
  EXPECT_EQ(HookedBy(create(BezierKnots(2), 1, {0.5, 0.5})), Error::BadKnots);
  EXPECT_EQ(HookedBy(create(BezierKnots(2), 1, {-1, 1})), Error::BadKnots);
  // A cubic Bezier curve takes four points, and three are given.
  EXPECT_EQ(ReportedBy(create(BezierKnots(3), 1, {0, 1})), Error::InconsistentCurve);
  // None of the refused calls above may leave a half-built curve behind.
  EXPECT_FALSE(curve.IsAllocated());

  ASSERT_EQ(create({2, {-1, 0, 0, 1, 1, 1}}, 2, {0, 1}), kOk);
  // The outermost knot has no bearing on the curve within its domain, so -1 can be drawn in to 0,
  // which gives the clamped form.
  EXPECT_EQ(curve.knots, BezierKnots(2));
  EXPECT_EQ(curve.points[1], my_N_make_point(points[1])) << "equal weights are dropped";
  // One point marked as having no z among points that have one makes the record neither planar nor
  // spatial.
  curve.points[1].z = MyNurbsPoint::kNoZ;
  EXPECT_EQ(ReportedBy(my_N_crv_check(curve)), Error::InconsistentCurve);
}

// The first and the last point have no bearing on a curve whose end knots come once more than its order: it starts
// at the second and ends at the last but one. The two sides of the break inside meet halfway.
TEST(CurveCreation, DropsExcessMultiplicities) {
  const auto data = WavyCurve(2, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2});
  const auto fixed = Data(Record(data));
  const auto& p = data.points;
  // The multiplicities 4, 3, 4 become 3, 2, 3. That leaves 8 knots for 5 points, where the input
  // had 11 for 8.
  EXPECT_THAT(fixed.knots.multiplicities, ElementsAre(3, 2, 3));
  EXPECT_THAT(fixed.points, ElementsAre(p[1], p[2], Lerp(p[3], p[4], 0.5), p[5], p[6]));
  EXPECT_THAT(PointOf(data, 0), IsWithin(1e-12, p[1]));
  EXPECT_THAT(PointOf(data, 2), IsWithin(1e-12, p[6]));
}

TEST(CurveEvaluation, DerivativesAgreeWithDifferencesAndWithTheCore) {
  for (const auto& data : Curves()) {
    const MyNurbsCurveRecord curve = Record(data);
    const auto jet_at = [&](double u) { return my_N_crv_derivs(curve, u, Side::Right, 5).value(); };
    // These parameters keep clear of the knots of all the samples, so the differences below never
    // reach across a break.
    for (const double u : {0.2, 1.3, 3.7}) {
      const auto core = bspline::CurveDerivatives(curve.knots, u, 5, [&](int i) { return curve.points[i].Unmarked(); });
      EXPECT_THAT(jet_at(u)[0], IsWithin(1e-12, my_N_crv_point(curve, u).value()));
      for (int k = 1; k <= 5; ++k) {
        const double tolerance = 1e-6 * (1 + core[k].Length());
        // A central difference of the derivative one order lower stands in for the exact value.
        // Its error grows with the size of the derivative, so the tolerance does too.
        EXPECT_THAT(jet_at(u)[k], IsWithin(tolerance, (jet_at(u + 1e-6)[k - 1] - jet_at(u - 1e-6)[k - 1]) / 2e-6));
        EXPECT_THAT(jet_at(u)[k], IsWithin(tolerance, core[k]));
      }
    }
    // Order 5 is still served above; order 6 is refused.
    EXPECT_FALSE(my_N_crv_derivs(curve, 1, Side::Right, 6));
  }
}

TEST(CurveCutting, PiecesKeepThePoints) {
  for (const auto& data : Curves()) {
    const MyNurbsCurveRecord curve = Record(data);
    // Together these cover the whole curve, a piece between two knots, one inside a single span,
    // and pieces that share just one end with the curve.
    for (const KitInterval interval : {KitInterval{0, 4}, {1, 2}, {1.2, 1.3}, {0.1, 4}, {0, 1}}) {
      MyNurbsCurveRecord piece;
      ASSERT_EQ(my_N_crv_segment(curve, interval, piece), kOk);
      EXPECT_EQ(my_N_crv_check(piece), kOk);
      ExpectPieceOf(Data(piece), data);
    }
    // The first two places take the halves of the split and the rest take one Bezier piece for
    // each segment.
    std::vector<MyNurbsCurveRecord> pieces(static_cast<std::size_t>(my_N_count_segments(curve.knots)) + 2);
    ASSERT_EQ(my_N_crv_split(curve, 1.7, pieces[0], pieces[1]), kOk);
    ASSERT_EQ(my_N_crv_bezier(curve, std::span(pieces).subspan(2)), kOk);
    EXPECT_EQ(pieces.back().PointCount(), data.degree + 1);
    for (const auto& piece : pieces) ExpectPieceOf(Data(piece), data);
  }
}

TEST(CurveCutting, RefusesEmptyOrOutlyingPiecesAndMisfitRecords) {
  const MyNurbsCurveRecord curve = Record(Curves()[2]);
  MyNurbsCurveRecord left;
  MyNurbsCurveRecord right = curve;
  // The same empty interval is a plain status from my_N_crv_segment but a reported error from
  // my_N_crv_extract.
  EXPECT_EQ(my_N_crv_segment(curve, {1, 1}, left), MyNurbsStatus::EmptyInterval);
  EXPECT_EQ(ReportedBy(my_N_crv_extract(curve, {1, 1}, left)), Error::Degenerate);
  EXPECT_EQ(HookedBy(my_N_crv_extract(curve, {1, 5}, left)), Error::ParameterOutside);
  // The split must lie strictly inside, so the end of the domain at 4 is refused.
  EXPECT_EQ(HookedBy(my_N_crv_split(curve, 4, left, right)), Error::ParameterOutside);
  // One output is empty and the other already holds a curve. The call fails without touching the
  // empty one.
  EXPECT_EQ(my_N_crv_split(curve, 1, left, right), MyNurbsStatus::Failed);
  EXPECT_FALSE(left.IsAllocated());
}

TEST(CurveElevation, KeepsThePointsUpToTheHighestDegree) {
  for (const auto& data : Curves()) {
    // The last rise brings each curve to degree 32, the highest that is accepted.
    for (const int rise : {0, 1, 3, 32 - data.degree}) {
      MyNurbsCurveRecord curve = Record(data);
      ASSERT_EQ(my_N_crv_elevate(curve, rise, curve), kOk);
      EXPECT_EQ(my_N_crv_check(curve), kOk);
      // Each added degree raises the multiplicity of a knot by one, which keeps the smoothness
      // there: a double knot in a quadratic raised by 3 becomes fivefold.
      EXPECT_EQ(Data(curve).knots.multiplicities[1], data.knots.multiplicities[1] + rise);
      ExpectPieceOf(Data(curve), data, 1e-9);
      EXPECT_THAT(my_N_crv_derivs(curve, 1.5, Side::Left, 2).value()[0], IsWithin(1e-9, PointOf(data, 1.5)));
      // This rise would lead to degree 33, one too many, wherever the curve now stands.
      EXPECT_EQ(ReportedBy(my_N_crv_elevate(curve, 33 - curve.Degree(), curve)), Error::BadDegree);
    }
  }
}

TEST(KnotRemoval, UndoesInsertion) {
  for (const auto& data : Curves()) {
    const MyNurbsCurveRecord curve = Record(data);
    MyNurbsKnots finer = curve.knots;
    // The knot 1.6 goes in as often as the degree allows and 0.3 once. Neither changes the shape,
    // so removal must take out these and nothing else.
    finer.values.insert(finer.values.end(), static_cast<std::size_t>(data.degree), 1.6);
    finer.values.push_back(0.3);
    // The new knots were put at the end, and a knot vector has to ascend.
    std::ranges::sort(finer.values);
    MyNurbsCurveRecord simplified;
    ASSERT_EQ(my_N_crv_remove_knots(RefineKnots(curve, finer), 1e-8, simplified), kOk);
    EXPECT_EQ(simplified.knots, curve.knots);
    ExpectPieceOf(Data(simplified), data, 1e-9);
  }
}

TEST(KnotRemoval, StaysWithinItsTolerance) {
  for (const int multiplicity : {1, 2, 3}) {
    std::vector<double> knots(4, 0.0);
    for (int i = 1; i < 30; ++i) knots.insert(knots.end(), static_cast<std::size_t>(multiplicity), i);
    knots.insert(knots.end(), 4, 30.0);
    auto data = WavyCurve(3, knots);
    for (std::size_t i = 0; i < data.points.size(); ++i) {
      // The mean of the three inner knots of a cubic basis function is the x at which the curve's
      // own x equals its parameter. The curve is thus close to a sine drawn over t, with a small
      // ripple that removal can smooth away.
      const double x = (knots[i + 1] + knots[i + 2] + knots[i + 3]) / 3;
      data.points[i] = {x, std::sin(0.4 * x) + 0.01 * data.points[i].y, 0};
    }
    for (const double tolerance : {0.02, 0.1, 0.5}) {
      MyNurbsCurveRecord curve = Record(data);
      ASSERT_EQ(my_N_crv_remove_knots(curve, tolerance, curve), kOk);
      EXPECT_LT(curve.points.size(), data.points.size());
      // Points are compared at the same parameter, which is stricter than the distance between the
      // two curves.
      for (const double t : Samples(0, 30, 600))
        ASSERT_THAT(*my_N_crv_point(curve, t), IsWithin(tolerance, PointOf(data, t)));
    }
  }
}

TEST(KnotRemoval, MakesNoInadmissibleWeight) {
  MyNurbsCurveRecord light = Record(WavyCurve(2, {0, 0, 0, 1, 1, 1}));
  for (auto& point : light.points) point = my_N_make_point(my_N_to_cartesian(point), 1.0);
  // The weight is written straight into the point, because creation refuses weights this small.
  light.points[1] = my_N_make_point({1, 1, 0}, 0.0005);
  MyNurbsCurveRecord curve = RefineKnots(light, {2, {0, 0, 0, 0.5, 1, 1, 1}});
  // Inserting 0.5 gave two inner points of weight (1 + 0.0005) / 2 = 0.50025. Removing it would
  // bring back 0.0005, so the knot has to stay, and with it the fourth point.
  ASSERT_EQ(my_N_crv_remove_knots(curve, 1e-3, curve), kOk);
  EXPECT_EQ(curve.PointCount(), 4);
}

TEST(BasisBounds, EncloseTheFunction) {
  const MyNurbsKnots knots{3, {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 6, 6, 6, 6}};
  // Function 3 stands on the even knots 0, 1, 2, 3, 4, where a cubic basis function peaks at 2
  // with the value 2/3.
  EXPECT_NEAR(my_N_basis_max(knots, 3, 1e-8).value().value, 2.0 / 3, 1e-12);
  // 14 knots of degree 3 carry 10 functions, 0 to 9, so 10 is out of range.
  EXPECT_FALSE(my_N_one_basis(knots, 10, 1, Side::Right));
  for (int i = 0; i < 10; ++i) {
    const auto bounds = my_N_basis_bounds(knots, i, 1e-8).value();
    for (const double u : Samples(0, 6, 120)) {
      // The bounds are kept for each span of the function's support, counted from its first knot.
      // Outside those four spans the function is zero and has no bounds to compare.
      const int k = bspline::FindSpan(knots, u) - i;
      if (k < 0 || k > 3) continue;
      EXPECT_THAT(my_N_one_basis(knots, i, u, Side::Right).value(),
                  testing::AllOf(testing::Ge(bounds.least[k] - 1e-12), testing::Le(bounds.greatest[k] + 1e-12)));
    }
  }
}

TEST(Arcs, LieOnTheirEllipseBetweenTheirAngles) {
  const Zel_Point3D centre{1, 2, 3};
  for (const int degree : {2, 5}) {
    for (const double minor : {7.0, 3.0}) {
      for (const KitInterval angles : {KitInterval{0, 90}, {0, 360}, {90, 90}, {30, 10}, {200, 201}, {100, 300}}) {
        SCOPED_TRACE(testing::Message() << degree << ": " << angles.start << " to " << angles.end);
        const auto arc =
            KitBSplineCurve::Arc({centre, {2, 0, 0}, {0, 0, 5}}, 7, minor, angles, static_cast<KitArcForm>(degree));
        ASSERT_TRUE(arc);
        // The axes given to the arc have lengths 2 and 5, but those lengths do not appear here:
        // the axes count as directions only, and the size comes from the radii.
        const auto at = [&](double a) {
          return centre + Zel_Vector3D{7 * std::cos(DegreesToRadians(a)), 0, minor * std::sin(DegreesToRadians(a))};
        };
        // An end that is not past the start goes on round the ellipse. From 30 to 10 the arc runs
        // to 370 with its middle at 20 + 180 = 200, and from 90 to 90 it is a full turn.
        const double middle = 0.5 * (angles.start + angles.end) + (angles.Length() > 0 ? 0 : 180);
        const KitInterval range = arc->Interval();
        EXPECT_THAT(arc->PointAt(range.start), IsWithin(1e-6, at(angles.start)));
        EXPECT_THAT(arc->PointAt(0.5 * (range.start + range.end)), IsWithin(1e-6, at(middle)));
        EXPECT_THAT(arc->PointAt(range.end), IsWithin(1e-6, at(angles.end)));
        for (const double t : Samples(range.start, range.end)) {
          const Zel_Vector3D radial = arc->PointAt(t) - centre;
          ASSERT_NEAR(std::hypot(radial.x / 7, radial.z / minor), 1.0, 1e-10);
        }
      }
    }
  }
}

TEST(Arcs, TakeAsManyPiecesAsTheSweepNeeds) {
  // Each piece adds two points to the first, so 3, 5, 7 and 9 points mean one to four pieces. One
  // piece still covers 91 degrees but not 91.5.
  for (const auto& [end, count] : {std::pair{91.0, 3}, {91.5, 5}, {271.0, 7}, {500.0, 9}}) {
    MyNurbsCurveRecord curve;
    ASSERT_EQ(my_N_arc({{}, kUnitX, kUnitY, {0, end}}, 1, 2, curve), kOk);
    EXPECT_EQ(curve.PointCount(), count);
    // A sweep of 500 degrees is cut to one turn, so its last point equals its first exactly.
    EXPECT_EQ(curve.points.back() == curve.points.front(), end > 360);
  }
  MyNurbsCurveRecord curve;
  EXPECT_EQ(ReportedBy(my_N_arc({{}, kUnitX, kUnitY, {0, 90}}, 1, 3, curve)), Error::BadOption);
  EXPECT_EQ(HookedBy(my_N_arc({{}, {}, kUnitY, {0, 90}}, 1, 2, curve)), Error::ShortVector);
}

TEST(Intersections, FindNothingOnParallelsOrOffASegment) {
  const auto skew = my_N_intersect_lines({{}, {2, 0, 0}}, {{3, -1, 1}, kUnitY}).value();
  // The lines pass each other at (3, 0, 0) and (3, 0, 1), and the point returned lies halfway. The
  // parameter counts in lengths of the direction: 3 / 2 = 1.5.
  EXPECT_THAT(skew.point, IsWithin(1e-12, Zel_Point3D(3, 0, 0.5)));
  EXPECT_DOUBLE_EQ(skew.parameter, 1.5);
  // Held to its segment, the first line ends at parameter 1, short of 1.5.
  EXPECT_FALSE(my_N_intersect_lines({{}, {2, 0, 0}, true}, {{3, -1, 1}, kUnitY}).value().found);
  EXPECT_FALSE(my_N_intersect_lines({{}, kUnitX}, {kUnitY, kUnitX}).value().found);
  EXPECT_FALSE(my_N_intersect_line_plane({{}, kUnitX}, {kUnitZ, kUnitZ}).value().found);
}

TEST(PointInversion, WrapsClosedCurvesAndStopsAtOpenEnds) {
  const auto circle = KitBSplineCurve::Arc({}, 1, 1, {0, 360})->Record();
  // The nearest point lies about 4.8 degrees past the start of the circle, so a search that begins
  // just short of the end has to cross the seam.
  EXPECT_THAT(my_N_crv_invert_point(circle, {1.2, 0.1, 0}, 0.99).value().point,
              IsWithin(1e-6, Normalized({1.2, 0.1, 0})));
  // The line is open, so the search stops at its end exactly and does not wrap.
  EXPECT_EQ(my_N_crv_invert_point(KitBSplineCurve::Line({}, kUnitX)->Record(), {5, 1, 0}, 0.5).value().parameter, 1.0);
  // So far out, Newton's step is some 1e299 periods long.
  const auto there_and_back = Record({1, {{0, 1, 2}, {2, 1, 2}}, {{}, {1e-150, 0, 0}, {}}});
  // Only an answer is asked for, not its value. Taking off one period at a time would never bring
  // such a step back.
  EXPECT_TRUE(my_N_crv_invert_point(there_and_back, {1e149, 0, 0}, 0.5));
  EXPECT_FALSE(my_N_crv_invert_point(circle, {2, 1, 0}, std::nan("")));
  EXPECT_EQ(TakeKitReport().value().code, 12);
}

TEST(CurveMapping, ReversesTransformsAndProjects) {
  const auto data = Curves()[6];
  const auto expect_mapped = [&](const auto& edit, const auto& expected_at) {
    // Each edit gets a new curve, so the mappings do not build on one another.
    KitBSplineCurve curve(Record(data));
    ASSERT_EQ(edit(curve), KitStatus::Success);
    for (const double t : Samples(0, 4))
      ASSERT_THAT(curve.PointAt(t), IsWithin(1e-11, expected_at(t, PointOf(data, t))));
  };
  using Mode = MyNurbsProjection::Mode;
  const Zel_Point3D eye{0, 0, 10};
  // The domain runs from 0 to 4, so the reversed curve has at t the point that was at 4 - t.
  expect_mapped([](auto& c) { return c.Reverse(); }, [&](double t, auto) { return PointOf(data, 4 - t); });
  expect_mapped(
      [](auto& c) {
        // The last row makes the weight 2, so the mapped point is halved after the swap of x and y
        // and the shift by 4.
        return c.Transform({{{0, 1, 0, 4}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}}});
      },
      [](double, auto p) { return Zel_Point3D(p.y + 4, p.x, p.z) / 2; });
  expect_mapped(
      [](auto& c) {
        // Going back along (1, 0, 1) until z is 0 takes z off x as well.
        return c.Project({{{}, kUnitZ}, Mode::Parallel, {1, 0, 1}});
      },
      [](double, auto p) { return Zel_Point3D(p.x - p.z, p.y, 0); });
  expect_mapped(
      [&](auto& c) {
        // The ray from the eye at height 10 meets the plane z = 0 at 10 / (10 - z) of the way to
        // the point: twice as far for z = 5.
        return c.Project({{{}, kUnitZ}, Mode::Central, eye});
      },
      [&](double, auto p) { return Lerp(eye, p, 10 / (10 - p.z)); });

  MyNurbsCurveRecord line = KitBSplineCurve::Line({}, eye)->Record();
  // The direction lies in the plane, so moving along it never reaches the plane.
  EXPECT_EQ(ReportedBy(my_N_crv_project(line, {{{}, kUnitZ}, Mode::Parallel, kUnitX}, line)), Error::Degenerate);
  // This line ends in the eye itself, where 10 - z is zero and no ray is defined.
  EXPECT_EQ(ReportedBy(my_N_crv_project(line, {{{}, kUnitZ}, Mode::Central, eye}, line)), Error::UnsafeDivision);
}

TEST(PlanarCurve, StaysPlanarAndIsDumpedSo) {
  auto line = KitBSplineCurve::Line({0, 0, 9}, {4, -2, 9}, KitDimension::Planar);
  // Cutting from the middle moves the start to (2, -1), and the height 9 does not appear in the
  // dump because the curve is planar.
  ASSERT_EQ(KitTrimCurve(*line, {0.5, 1}), KitStatus::Success);
  EXPECT_EQ(line->Dump(),
            "1\n1\n0\n2\n2.0000000000000000 -1.0000000000000000\n4.0000000000000000 -2.0000000000000000\n"
            "0.5000000000000000\n0.5000000000000000\n1.0000000000000000\n1.0000000000000000\n");
  ASSERT_EQ(line->ElevateDegree(2), KitStatus::Success);
  // Raising the degree must not bring in heights or weights that the curve did not have.
  EXPECT_FALSE(line->Record().HasZ() || line->Record().IsRational());
  EXPECT_TRUE(line->IsValid());
  EXPECT_EQ(ReportedBy(my_N_crv_dump(line->Record(), nullptr)), Error::NoStream);
}

}  // namespace
}  // namespace ostrel::test
