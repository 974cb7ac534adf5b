// Curves and points, and the selects that hold them.
#include "dxf/entities/curve_dispatch.h"
#include "dxf/writer_fixture.h"
#include "records/points.h"

namespace ostrel::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using CurvesTest = WriterTest;

constexpr st_axis2_placement kFromBehind{.axis = {0, 0, -1}};

auto IsAt(double x, double y) { return Pointwise(DoubleNear(1e-6), DxfPoint{x, y, 0}); }

TEST_F(CurvesTest, AnArcRunsCounterClockwiseOnTheSheet) {
  const Ref<st_trimmed_curve> reversed = Trimmed(Circle(1), 0, kPi / 2);
  reversed->sense_agreement = false;
  const std::pair<Ref<st_record>, std::string> cases[] = {
      {Trimmed(Circle(1, {.ref_direction = kUnitY}), 0, kPi / 2), "50=90.0 51=180.0"},
      {Trimmed(Circle(1, kFromBehind), 0, kPi / 2), "50=-90.0 51=0.0"},
      {Trimmed(Circle(1, kFromBehind), st_trim::AtPoint({1, 0, 0}), st_trim::AtPoint({0, 1, 0})), "50=90.0 51=0.0"},
      {Trimmed(Circle(1, {.location = {5, 5, 0}}), st_trim::AtPoint({4, 5, 0}), {}), "50=180.0 51=360.0"},
      {reversed, "50=90.0 51=0.0"},
  };
  for (const auto& [arc, angles] : cases) EXPECT_EQ(WriteOne(arc).From(50), angles);
  const DxfRecord circle = WriteOne(Circle(-2, {.location = {1, 2, 3}}));
  EXPECT_EQ(circle.type, "CIRCLE");
  EXPECT_EQ(circle.From(10), "10=1.0 20=2.0 30=3.0 40=2.0");
}

TEST_F(CurvesTest, AnEllipseIsLaidAlongItsLongerAxis) {
  constexpr st_axis2_placement kFlat{.two_dimensional = true};
  const std::pair<Ref<st_record>, std::string> cases[] = {
      {Ellipse(10, 5, kFlat), "11=10.0 21=0.0 31=0.0 40=0.5 41=0.0 42=6.2831853072"},
      {Ellipse(5, 10, kFlat), "11=0.0 21=10.0 31=0.0 40=0.5 41=0.0 42=6.2831853072"},
      {Trimmed(Ellipse(5, 10, kFromBehind), kPi / 2, kPi),
       "11=0.0 21=-10.0 31=0.0 210=0.0 220=0.0 230=-1.0 40=0.5 41=0.0 42=1.5707963268"},
      {Trimmed(Ellipse(10, 5, kFlat), st_trim::AtPoint({8, 3, 0}), st_trim::AtPoint({-10, 0, 0})),
       "11=10.0 21=0.0 31=0.0 40=0.5 41=0.6435011088 42=3.1415926536"},
      {Ellipse(10, 0, kFlat), "11=10.0 21=0.0 31=0.0 40=0.000001 41=0.0 42=6.2831853072"},
  };
  for (const auto& [ellipse, groups] : cases) EXPECT_EQ(WriteOne(ellipse).From(11), groups);
}

TEST_F(CurvesTest, APolylineIsVerticesOrSeparateStrokes) {
  const Ref<st_polyline> polyline = Look(st_new_polyline({{0, 0, 1}, {1, 0, 2}, {1, 1, 3}}), 4, kRed);
  polyline->dimension = 2;
  const DxfRecords vertices = Write({polyline}).Entities();
  ASSERT_THAT(TypesOf(vertices), ElementsAre("POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND"));
  EXPECT_EQ(vertices[3].From(8),
            "8=4 6=CONTINUOUS 62=1 100=AcDbVertex 100=AcDb3dPolylineVertex 10=1.0 20=1.0 30=1.0 70=32");
  EXPECT_EQ(vertices[4].From(8), "8=4");

  // A reader takes a polyline for a flat one unless its flags say otherwise, and R12 has no markers to tell it.
  for (const int version : {9, 14, 15}) {
    config_->dxf.version = version;
    const DxfRecords entities = Write({polyline}).Entities();
    ASSERT_THAT(TypesOf(entities), ElementsAre("POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND"));
    EXPECT_EQ(entities[0].Int(70) & 8, 8) << version;
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(entities[i].Int(70), 32) << version;
  }

  polyline->header.form_flag = 20;
  EXPECT_EQ(WriteOne(polyline).Point(11), (DxfPoint{1, 0, 2}));
  EXPECT_EQ(WriteOne(st_new_polyline({{0, 0, 0}, {1, 0, 0}})).type, "LINE");
}

TEST_F(CurvesTest, ASplineOfAnyKindIsWrittenWithKnotsAndWeights) {
  const Ref<st_b_spline_curve> rational = Spline();
  rational->weights_data[1] = 0.5;
  const DxfRecord spline = WriteOne(rational);
  EXPECT_THAT(spline.From(70), testing::StartsWith("70=4 71=3 72=9 73=5 74=0 40="));
  EXPECT_THAT(spline.Reals(40), ElementsAre(0, 0, 0, 0, 1, 2, 2, 2, 2));
  EXPECT_THAT(spline.Reals(41), ElementsAre(1, 0.5, 1, 1, 1));
  EXPECT_THAT(WriteOne(Spline(ZEL_TYPE_UNIFORM_CURVE)).Reals(10), ElementsAre(0, 2, 4, 6, 8));

  const Ref<st_parametric_curve> parabola = st_new_parametric_curve();
  parabola->pieces = {{.coefficients = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, .t_end = 1}};
  parabola->t_end = 1;
  EXPECT_THAT(WriteOne(st_new_curve_select(parabola)).Reals(20).back(), DoubleNear(3, 1e-9));
}

TEST_F(CurvesTest, KnotsAndWeightsKeepEveryDigitWhereCoordinatesKeepTheConfiguredDecimals) {
  config_->tolerance.nb_decimale = 3;
  const Ref<st_b_spline_curve> close = Spline();
  close->knots = {0, 0.5004, 1};
  close->weights_data[1] = 0.5004;
  close->control_points_list[1].x = 2.00049;
  const DxfRecord spline = WriteOne(close);
  EXPECT_THAT(spline.Reals(40), ElementsAre(0, 0, 0, 0, 0.5004, 1, 1, 1, 1));
  EXPECT_THAT(spline.Reals(41), ElementsAre(1, 0.5004, 1, 1, 1));
  EXPECT_THAT(spline.Reals(10), ElementsAre(0, 2, 4, 6, 8));
}

TEST_F(CurvesTest, ATrimmedSplineIsCut) {
  const DxfRecord half = WriteOne(Look(st_new_curve_select(Trimmed(Spline(), 0, 1)), 7));
  EXPECT_EQ(half.Text(8), "7");
  EXPECT_THAT(half.Point(10), IsAt(0, 0));
  EXPECT_NEAR(half.Reals(10).back(), 4, 1e-6);
}

TEST_F(CurvesTest, OptionsTurnCurvesIntoPolylines) {
  const auto expect_polyline = [&](const Ref<st_record>& curve, double x, double y) {
    const DxfRecords vertices = Write({Look(st_new_curve_select(curve), 7)}).Drawn("VERTEX");
    ASSERT_GT(vertices.size(), 10u);
    EXPECT_THAT(vertices.back().Point(10), IsAt(x, y));
    EXPECT_EQ(vertices.back().Text(8), "7");
  };
  config_->transformation.ellipse_to_polyline = 1;
  expect_polyline(Trimmed(Ellipse(4, 2), 0, kPi / 2), 0, 2);
  config_->transformation.curve_to_polyline = 1;
  expect_polyline(Spline(), 8, 0);
  expect_polyline(Spline(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS), 8, 0);
  expect_polyline(Trimmed(Circle(3), 0, kPi), -3, 0);
}

TEST_F(CurvesTest, APointHasAHeightOnlyInThreeDimensions) {
  const Ref<st_point> point = st_new_cartesian_point_with_infos({1, 2, 3});
  const Ref<st_point_replica> replica = MakeRecord<st_point_replica>();
  replica->parent_pt = point;
  replica->transformation = st_transformation{.local_origin = {10, 0, 0}};
  EXPECT_EQ(WriteOne(replica).From(10), "10=11.0 20=2.0 30=3.0");
  point->dimension = 2;
  EXPECT_EQ(WriteOne(point).From(10), "10=11.0 20=2.0");
}

TEST_F(CurvesTest, ACurveTakesTheLookOfItsSelect) {
  const auto look = [&](const Ref<st_record>& curve) {
    curve->header.layer = 3;
    const std::string groups = Write({Look(st_new_curve_select(curve), 7, kRed, 2, 350)}).Drawn().at(0).From(8);
    return groups.substr(0, groups.find(" 100="));
  };
  EXPECT_EQ(look(Line()), "8=7 6=DASHED 370=35 62=1");
  EXPECT_EQ(look(Trimmed(Circle(1), 0, 1)), "8=7 6=DASHED 370=35 62=1");
  EXPECT_EQ(look(Spline(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS)), "8=7 6=DASHED 370=35 62=1");
  // These two keep their layers.
  EXPECT_EQ(look(Spline(ZEL_TYPE_RATIONAL_B_SPLINE_CURVE)), "8=3 6=DASHED 370=35 62=1");
  EXPECT_EQ(look(Composite({Line()})), "8=0 6=DASHED 370=35 62=1");
}

TEST(CurveEdgesTest, EachStrokeOfACurveIsOneEdgeOfABoundary) {
  const auto edges = [](Ref<st_record> curve) { return CountCurveEdges(st_new_curve_select(std::move(curve))); };
  const Points five(5), three(3);
  EXPECT_EQ(edges(st_new_polyline(five)), 4);
  EXPECT_EQ(edges(Composite({Line(), st_new_polyline(three)})), 3);
  EXPECT_EQ(edges(Composite({Composite({Circle(1), Ellipse(2, 1)}), Trimmed(Spline(), 0, 1)})), 3);
  EXPECT_EQ(edges(Spline(ZEL_TYPE_BEZIER_CURVE)), 1);
  EXPECT_EQ(edges(st_new_polyline()), 0);
  EXPECT_EQ(edges(st_new_cartesian_point()), 0);
  EXPECT_EQ(edges(Replica(Line())), 0);
  EXPECT_EQ(CountCurveEdges(nullptr), 0);
}

TEST_F(CurvesTest, AReplicaMovesItsParent) {
  EXPECT_THAT(WriteOne(Replica(Line(), {.local_origin = {5, 0, 0}, .scale = 2})).Point(11), IsAt(7, 2));
}

TEST_F(CurvesTest, WhatIsBlankedEmptyOrBrokenWritesNothing) {
  CapturedReports reports;
  const Ref<st_b_spline_curve> broken = Spline();
  broken->knot_multiplicities[1] = 2'000'000'000;
  const DxfFile file =
      Write({Blanked(Line()), Blanked(st_new_tagged_select(Line())), st_new_curve_select(Blanked(Circle(1))),
             Blanked(st_new_curve_select(Spline())), st_new_curve_select(), st_new_tagged_select(),
             st_new_curve_select(MakeRecord<st_pcurve>()), st_new_trimmed_curve(), Ellipse(0, 0), broken,
             Spline(ZEL_TYPE_B_SPLINE_CURVE), st_new_curve_select(Spline(ZEL_TYPE_B_SPLINE_CURVE))});
  EXPECT_THAT(file.Entities(), IsEmpty());
  EXPECT_THAT(reports.ReadReport(), HasSubstr("WARNING: A spline"));
}

}  // namespace
}  // namespace ostrel::test
