// The kit's surfaces, and the surface side of the my_N_ routines beneath them.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "nurbs/expect_error.h"
#include "nurbs/kit/surface.h"
#include "nurbs/my_nurbs/dump.h"
#include "nurbs/my_nurbs/straight_shapes.h"
#include "nurbs/my_nurbs/surface/cutting.h"
#include "support/spline_samples.h"

namespace ostrel::test {
namespace {

using Direction = MyNurbsDirection;

// Checks the kit's surfaces and the routines beneath them: evaluation, creation, cutting, normals,
// point location, the text dump and the measures of the control net. The surface built here serves
// most tests; its degrees 2 and 3 with 7 and 11 knots make a net of 4 by 7 points over 0 to 2 in u
// and 0 to 3 in v, with a double knot at v = 2. Make turns such data into a kit surface, and
// results are compared with the data again, with finite differences or with shapes whose answer is
// known.
bspline::SurfaceData Sample(bool rational = true) {
  return WavySurface({0, 0, 0, 1, 2, 2, 2}, {0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 3}, rational);
}

KitBSplineSurface Make(const bspline::SurfaceData& data) { return *KitCreateBsplineSurface(data, KnotRanges(data)); }

void ExpectDerivativesAgreeWithDifferences(const KitBSplineSurface& surface) {
  NurbsKitContext context;
  const auto jet_at = [&](double u, double v) { return *surface.Evaluate(context, {u, v}, {3, 3}); };
  // The place lies inside a span in both directions, so the steps of 1e-6 below do not cross a
  // knot, where higher derivatives may jump.
  const auto jet = jet_at(0.7, 0.4);
  EXPECT_THAT(jet[0][0], IsWithin(1e-12, surface.PointAt({0.7, 0.4})));
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // Compares each derivative with the central difference of the one an order lower, first
      // along u and then along v; the two steps of 1e-6 make the divisor 2e-6.
      EXPECT_THAT(jet[a + 1][b],
                  IsWithin(1e-5, (jet_at(0.7 + 1e-6, 0.4)[a][b] - jet_at(0.7 - 1e-6, 0.4)[a][b]) / 2e-6));
      EXPECT_THAT(jet[a][b + 1],
                  IsWithin(1e-5, (jet_at(0.7, 0.4 + 1e-6)[a][b] - jet_at(0.7, 0.4 - 1e-6)[a][b]) / 2e-6));
    }
  }
  // With the flag set, derivatives are given up to a total order of 2: [1][1] is still filled,
  // [2][1] would be of order 3 and stays zero.
  const auto triangle = *surface.Evaluate(context, {0.7, 0.4}, {2, 2, true});
  EXPECT_EQ(triangle[1][1], jet[1][1]);
  EXPECT_EQ(triangle[2][1], Zel_Vector3D());
  EXPECT_EQ(surface.Evaluate(context, {0.7, 0.4}, {6, 0}).Status(), KitStatus::Failure);
}

TEST(KitSurface, DerivativesAgreeWithDifferences) {
  for (const bool rational : {false, true}) {
    ExpectDerivativesAgreeWithDifferences(Make(Sample(rational)));
    const auto patch = Make(WavySurface(BezierKnots(2).values, BezierKnots(3).values, rational));
    // Reads the same net as polynomial coefficients. That is another surface, but its derivatives
    // must agree with its own differences just as well.
    ExpectDerivativesAgreeWithDifferences(KitBSplineSurface(patch.Record(), KitKind::PowerBasisSurface));
  }
}

TEST(KitSurface, PowerBasisNetHoldsCoefficients) {
  const KitBSplineSurface surface(KitBSplineSurface::Bilinear({{{1, 2, 3}, kUnitX, kUnitY, kUnitZ}})->Record(),
                                  KitKind::PowerBasisSurface);
  // The point is (1, 2, 3) + u X + v Y + uv Z, with 0.5, 0.25 and 0.125 as factors. These are
  // exact in binary, so the comparison needs no tolerance.
  EXPECT_EQ(surface.PointAt({0.5, 0.25}), Zel_Point3D(1.5, 2.25, 3.125));
  EXPECT_EQ(KitSplitSurfaceAtParameter(surface, 0.5, Direction::U).Status(), KitStatus::BadArgument);
}

TEST(KitSurface, CreationClampsToTheDomainAndRefusesMisfits) {
  // The knots are not clamped: at degrees 2 and 3 they carry a surface just for u from 2 to 4 and
  // v from 3 to 5. The fourfold knot at v = 4 is one more than the degree, so the surface may
  // break there.
  const auto data = WavySurface({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 4, 4, 4, 5, 6, 7, 8});
  EXPECT_EQ(KitCreateBsplineSurface(data, KnotRanges(data)).Status(), KitStatus::Failure);
  EXPECT_EQ(KitCreateBsplineSurface(data, {{4, 2}, {3, 4}}).Status(), KitStatus::BadArgument);
  EXPECT_TRUE(KitCreateBsplineSurface(data, {{2, 4}, {3, 5}})->IsValid()) << "the break at v = 4 is joined";
  // Both ranges end inside spans, and v stops short of the break at 4.
  ExpectPieceOf(KitReadBsplineSurface(*KitCreateBsplineSurface(data, {{2, 3.5}, {3.2, 3.9}})), data);

  auto short_net = Sample();
  short_net.points.pop_back();
  EXPECT_EQ(KitCreateBsplineSurface(short_net, KnotRanges(short_net)).Status(), KitStatus::BadArgument);
}

TEST(KitSurface, HalvesPatchesAndIsoCurvesKeepThePoints) {
  const auto data = Sample();
  const KitBSplineSurface surface = Make(data);
  for (const Direction direction : {Direction::U, Direction::V}) {
    // 0.3 lies inside a span, while 1.0 is already a knot in both directions.
    for (const double t : {0.3, 1.0}) {
      const auto halves = KitSplitSurfaceAtParameter(surface, t, direction);
      EXPECT_EQ(halves->before.Record().Knots(direction).Domain().end, t);
      ExpectPieceOf(KitReadBsplineSurface(halves->before), data);
      ExpectPieceOf(KitReadBsplineSurface(halves->after), data);
    }
    // An edge leaves nothing on one side and is refused, unlike the curve split, which accepts its
    // ends.
    EXPECT_FALSE(KitSplitSurfaceAtParameter(surface, 0, direction));
  }
  for (const double t : {0.0, 0.6, 1.0, 2.0}) {
    // The direction names the parameter that runs along the curve; t fixes the other one.
    EXPECT_THAT(surface.IsoCurve(Direction::U, t)->PointAt(1.4), IsWithin(1e-12, PointOf(data, 1.4, t)));
    EXPECT_THAT(surface.IsoCurve(Direction::V, t)->PointAt(1.4), IsWithin(1e-12, PointOf(data, t, 1.4)));
  }
  const auto patches = *surface.BezierPatches({});
  // Two spans in u times three in v. The patches run through v first, so patch 5 is u span 1 with
  // v span 2, and patch 2 is u span 0 with v span 2.
  ASSERT_EQ(patches.size(), 6u);
  EXPECT_EQ(patches[5].u_knots, BezierKnots(2, {1, 2}));
  EXPECT_EQ(patches[2].v_knots, BezierKnots(3, {2, 3}));
  // The patches keep their part of the original knot range, so they can be compared with the data
  // at the same parameters.
  for (const auto& patch : patches) ExpectPieceOf(KitReadBsplineSurface(KitBSplineSurface(patch)), data);
}

TEST(KitSurface, ExtrudedCircleIsACylinderWithRadialNormals) {
  const auto circle = KitBSplineCurve::Arc({}, 2, 2, {0, 360}, KitArcForm::Quadratic, KitDimension::Planar);
  // The vector gives the direction alone and 5 the length: at v = 0.4 the height is 0.4 * 5 = 2,
  // which the shift by 1 in the transform raises to the 3 expected below.
  auto cylinder = KitBSplineSurface::Extrusion(*circle, {0, 0, 3}, 5);
  ASSERT_EQ(cylinder->Transform({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 0, 1}}}), KitStatus::Success);
  NurbsKitContext context;
  for (const double u : Samples(0, 1)) {
    const Zel_Vector3D normal = *KitEvaluateSurfaceNormal(context, *cylinder, {u, 0.4});
    // On a cylinder of radius 2 about the z axis, a point is twice its outward unit normal plus
    // its height.
    EXPECT_THAT(cylinder->PointAt({u, 0.4}), IsWithin(1e-12, normal * 2 + kUnitZ * 3));
  }
  MyNurbsCurveRecord profile = circle->Record();
  MyNurbsSurfaceRecord surface;
  // The value 3 is no direction, and the refusal must show in the report as well as in the status.
  EXPECT_EQ(ReportedBy(my_N_srf_extrude(profile, kUnitZ, 1, static_cast<Direction>(3), surface)),
            MyNurbsError::BadOption);
}

TEST(KitSurface, HasANormalAtAPoleButNotWhenItIsALine) {
  NurbsKitContext context;
  // The first two corners coincide, so the edge v = 0 is a single point and the derivative along u
  // vanishes there; the normal has to come from the surface nearby.
  const auto triangle = KitBSplineSurface::Bilinear({{{}, {}, kUnitY, {1, 1, 0}}});
  EXPECT_EQ(*KitEvaluateSurfaceNormal(context, *triangle, {0.5, 0}), kUnitZ);
  // Here the opposite edge has shrunk to a point too, which leaves a line without a normal.
  EXPECT_FALSE(KitEvaluateSurfaceNormal(context, *KitBSplineSurface::Bilinear({{{}, {}, kUnitY, kUnitY}}), {0.5, 0.5}));
}

TEST(KitSurface, LocatesOnlyPointsOnIt) {
  NurbsKitContext context;
  const KitBSplineSurface surface = Make(Sample());
  const KitUv place = surface.Locate(context, surface.PointAt({1.3, 2.2})).value();
  EXPECT_NEAR(place.u, 1.3, 1e-6);
  EXPECT_NEAR(place.v, 2.2, 1e-6);
  EXPECT_FALSE(surface.Locate(context, surface.PointAt({1.3, 2.2}) + kUnitZ));
}

TEST(KitSurface, DumpsCountsPointsAndKnots) {
  const std::string text = KitBSplineSurface::Bilinear({{{}, kUnitX, kUnitY, kUnitZ}})->Dump();
  // The second point printed is the third corner given, (0, 1, 0), so v runs fastest through the
  // net.
  EXPECT_THAT(text, testing::StartsWith("1 1\n1 1\n0\n0.0000000000000000 0.0000000000000000 0.0000000000000000\n"
                                        "0.0000000000000000 1.0000000000000000 0.0000000000000000\n"));
  // Three heading lines, four control points and two times four knots.
  EXPECT_EQ(std::ranges::count(text, '\n'), 3 + 4 + 8);

  // A number too short for its field is padded, as "%18.16f" pads it.
  MyNurbsSurfaceRecord broken = KitBSplineSurface::Bilinear({{{}, kUnitX, kUnitY, kUnitZ}})->Record();
  // The last knot in v is also the last line of the dump. Its three letters take 15 blanks in
  // front to fill a width of 18.
  broken.v_knots.values.back() = std::numeric_limits<double>::infinity();
  std::string padded;
  ASSERT_EQ(my_N_srf_dump(broken, &padded), MyNurbsStatus::Ok);
  EXPECT_THAT(padded, testing::EndsWith("\n1.0000000000000000\n               inf\n"));
  EXPECT_EQ(ReportedBy(my_N_srf_dump(broken, nullptr)), MyNurbsError::NoStream);
}

KitBSplineSurface Wall(const std::vector<Zel_Point3D>& plan) {
  // As the degree is one less than the number of points, the whole plan forms a single span, and
  // the control points of the wall are the plan at heights 0 and 3.
  const int degree = static_cast<int>(plan.size()) - 1;
  return *KitBSplineSurface::Extrusion(*KitCreateBsplineCurve({degree, {{0, 1}, {degree + 1, degree + 1}}, plan}),
                                       kUnitZ, 3);
}

TEST(NetMeasures, TellHowFarTheNetIsFromFlat) {
  const KitBSplineSurface corner = Wall({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  const auto window = corner.MeasureBox(corner.Domain(), true);
  for (const MyNurbsNetBending& bending : {window->bending, *corner.MeasureBending()}) {
    // The middle point is 1 away from the chord between (0, 0) and (2, 0), and the legs (1, 1) and
    // (1, -1) meet at a right angle. Upwards the wall is straight, so both values for v are zero.
    EXPECT_NEAR(bending.u.distance, 1, 1e-12);
    EXPECT_NEAR(bending.u.angle, 90, 1e-9);
    EXPECT_NEAR(bending.v.distance + bending.v.angle, 0, 1e-9);
  }
  EXPECT_EQ(window->corners[1], Zel_Point3D(2, 0, 0));
  EXPECT_EQ(window->frame[1], kUnitZ);
  // The box holds the control net: 2 along the chord, 3 upwards and 1 across. The surface itself
  // would reach just 0.5 across.
  EXPECT_EQ(Zel_Point3D(window->box[0].Length(), window->box[1].Length(), window->box[2].Length()),
            Zel_Point3D(2, 3, 1));
  // The window runs from 1 to 1 in u and so has no width.
  EXPECT_EQ(my_N_srf_window_measures(corner.Record(), {1, 1, 0, 1}, false).Status(), KitStatus::Failure);
  EXPECT_EQ(my_N_srf_net_measures(corner.Record(), [](KitUv) { return Zel_Point3D(); }).Status(), KitStatus::Missing);

  // The plan ends where it began, so the chord has no length. The bending can still be measured,
  // but the box over the whole domain is refused.
  const KitBSplineSurface closed = Wall({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, {0, 0, 0}});
  EXPECT_NEAR(my_N_srf_net_measures(closed.Record())->u.distance, 2, 1e-12);
  EXPECT_EQ(closed.MeasureBox(closed.Domain(), true).Status(), KitStatus::BadArgument);
}

TEST(NetMeasures, RankTheControlPointsWithTiesInNetOrder) {
  const auto lists = my_N_srf_near_far(Wall({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}).Record(), {1, 2, 0}, 3);
  const auto at = [](int row, int column) { return testing::FieldsAre(testing::_, row, column); };
  // The distances from (1, 2, 0) are 1, then the square root of 5 for both (0, 0) and (2, 0); at
  // height 3 the ends tie again, at the root of 14. In both ties the lower row must come first.
  EXPECT_THAT(lists.nearest, testing::ElementsAre(at(1, 0), at(0, 0), at(2, 0)));
  EXPECT_THAT(lists.farthest, testing::ElementsAre(at(0, 1), at(2, 1), at(1, 1)));
}

}  // namespace
}  // namespace ostrel::test
