// Terminators, dimension curves, and the dimensions that are made of them.
#include <utility>

#include "dxf/writer_fixture.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DimensionsTest = WriterTest;
using Runs = std::vector<Ref<st_text_occurrence>>;

// Shape 0 has no head, so such a terminator draws its leader alone.
constexpr int kNoMark = 0;

Ref<st_text_occurrence> Value(const char* text = "25") { return TextRun(text, 0, TextRole::MeasuredValue); }
Ref<st_text_occurrence> Tolerance(const char* text) { return TextRun(text, 0, TextRole::Tolerance); }
Ref<st_leader_terminator> Tip(double x, double y) { return Terminator(kNoMark, {x, y, 0}, {x + 1, y, 0}); }
Ref<st_dimension> Linear(Runs runs) {
  return Dimension(ZEL_TYPE_LINEAR_DIMENSION, {Text(runs), Tip(0, 0), Tip(25, 0)});
}

// The x and y of the points of each entity, and the radius of a circle: "0,0 3,0.5; 0,0 r3".
std::string Outline(const DxfRecords& entities) {
  std::string outline;
  for (const DxfRecord& entity : entities) {
    if (!outline.empty()) outline += "; ";
    // Points lie in 10, 11, 12 and so on, with y ten codes higher. The loop ends at the first gap,
    // and z is left out.
    for (int code = 10; entity.Has(code); ++code) {
      outline += testing::PrintToString(entity.Real(code)) + ',' + testing::PrintToString(entity.Real(code + 10)) + ' ';
    }
    if (entity.Has(40)) outline += 'r' + testing::PrintToString(entity.Real(40)) + ' ';
    // Takes off the blank after the last item. An entity must have a point or a radius, or there
    // is no such blank to remove.
    outline.pop_back();
  }
  return outline;
}

TEST_F(DimensionsTest, ATerminatorOpensTowardsItsLeader) {
  // The leader runs up to (0, 9), so a head 3 long has its open end at y = 3, half a unit to
  // either side. Shape 3 is a filled triangle that gives its last corner twice, since a SOLID has
  // four. The crosses 14 and 15 lie about the point itself, 1.5 each way. Shape -1 is drawn like
  // 2.
  const std::pair<int, std::string> shapes[] = {
      {0, ""},
      {8, ""},
      {1, "0,0 -0.5,3; 0,0 0.5,3; "},
      {2, "0,0 -0.5,3; -0.5,3 0.5,3; 0.5,3 0,0; "},
      {-1, "0,0 -0.5,3; -0.5,3 0.5,3; 0.5,3 0,0; "},
      {3, "0,0 -0.5,3 0.5,3 0.5,3; "},
      {4, "0,0 0,3; "},
      {10, "0,0 r3; "},
      {14, "0,-1.5 0,1.5; -1.5,0 1.5,0; "},
      {15, "-1.5,-1.5 1.5,1.5; -1.5,1.5 1.5,-1.5; "},
  };
  for (const auto& [shape, outline] : shapes) {
    EXPECT_EQ(Outline(Write({Terminator(shape, {}, {0, 9, 0})}).Entities()), outline + "0,0 0,9") << shape;
  }
}

TEST_F(DimensionsTest, ADotIsAClosedFanOfSolids) {
  const DxfRecords fan = Write({Terminator(6, {5, 7, 2}, {9, 9, 2})}).Drawn("SOLID");
  // Each solid covers 10 degrees of a circle of radius 1.5 about (5, 7). The first starts at angle
  // 0 in (6.5, 7), the tenth at 90 degrees in (5, 8.5), and the last has to end where the first
  // began.
  ASSERT_EQ(fan.size(), 36u);
  EXPECT_EQ(fan.front().Point(11), (DxfPoint{6.5, 7, 2}));
  EXPECT_EQ(fan[9].Point(11), (DxfPoint{5, 8.5, 2}));
  EXPECT_EQ(fan.back().Point(12), fan.front().Point(11));
}

TEST_F(DimensionsTest, ATerminatorWithoutAStraightLeaderLiesAlongX) {
  // Outside a dimension the arc itself is not drawn. Only the solid head comes out, laid along x
  // from (0, 5).
  const Ref<st_leader_terminator> terminator = ArcTerminator({0, 5, 0}, {5, 0, 0});
  EXPECT_EQ(Outline(Write({terminator}).Entities()), "0,5 3,5.5 3,4.5 3,4.5");
  // Without any curve even the head is left out.
  terminator->curve = nullptr;
  EXPECT_THAT(Write({terminator}).Entities(), IsEmpty());
}

TEST_F(DimensionsTest, ADimensionCurveOfThreePointsStartsAtTheSecond) {
  // A single point makes no line and is passed over. Three points lose their first stretch, while
  // four give all three of theirs.
  const DxfFile file = Write({DimensionCurve({{0, 0, 0}, {0, 1, 0}, {0, 12, 0}}), DimensionCurve({{7, 7, 0}}),
                              DimensionCurve({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}})});
  EXPECT_EQ(Outline(file.Entities()), "0,1 0,12; 1,0 2,0; 2,0 3,0; 3,0 4,0");
}

TEST_F(DimensionsTest, ALinearDimensionIsDefinedByTheFarEndsOfItsExtensionLines) {
  // One extension line starts at its far end and the other stops there, yet both give the end at y
  // = -10 to groups 13 and 14.
  const Ref<st_dimension> dimension = Dimension(
      ZEL_TYPE_LINEAR_DIMENSION, {Text({Value()}), Tip(0, 0), Tip(20, 0), DimensionCurve({{0, -10, 0}, {0, 0.5, 0}}),
                                  DimensionCurve({{20, 0.5, 0}, {20, -10, 0}})});
  const DxfFile file = Write({Look(dimension, 4, kBlue, 1, 350)});
  EXPECT_EQ(file.Entities().at(0).From(8),
            "8=4 6=CONTINUOUS 62=5 100=AcDbDimension 2=*D1 10=0.0 20=0.0 30=0.0 11=1.0 21=2.0 31=0.0 70=0 1=<> "
            "3=STANDARDV 100=AcDbAlignedDimension 13=0.0 23=-10.0 33=0.0 14=20.0 24=-10.0 34=0.0 50=0.0 "
            "100=AcDbRotatedDimension");
  // The extension lines are drawn first, then the text, then the tips, although the dimension
  // lists its text first.
  EXPECT_THAT(TypesOf(file.Block("*D1")), ElementsAre("LINE", "LINE", "TEXT", "LINE", "LINE"));

  // Without extension lines the tips themselves are the points measured. One stands above the
  // other, hence the 90 degrees in group 50.
  dimension->contents = {Text({Value()}), Tip(3, 4), Tip(3, 9)};
  EXPECT_THAT(WriteOne(dimension).From(13), testing::StartsWith("13=3.0 23=4.0 33=0.0 14=3.0 24=9.0 34=0.0 50=90.0"));
  dimension->contents.pop_back();
  EXPECT_EQ(WriteOne(dimension).Point(14), (DxfPoint{3, 4, 0}));
}

TEST_F(DimensionsTest, AnAngularDimensionHasArcsThatRunAwayFromTheirTips) {
  const DxfFile file =
      Write({Dimension(ZEL_TYPE_ANGULAR_DIMENSION, {Text({Value()}), DimensionCurve({{1, 0, 0}, {12, 0, 0}}), nullptr,
                                                    Look(ArcTerminator({10, 0, 0}, {8, 6, 0}), 3),
                                                    Look(ArcTerminator({0, 10, 0}, {6, 8, 0}), 4)})});
  const DxfRecord& dimension = file.Entities().at(0);
  EXPECT_EQ(dimension.Int(70), 5);
  // The middle between the tips (10, 0) and (0, 10).
  EXPECT_EQ(dimension.Point(10), (DxfPoint{5, 5, 0}));
  EXPECT_EQ(dimension.From(13), "13=10.0 23=0.0 33=0.0 14=0.0 24=10.0 34=0.0 15=0.0 25=0.0 35=0.0");
  EXPECT_EQ(Outline(file.Drawn("SOLID")), "10,0 9.5,3 10.5,3 10.5,3; 0,10 3,10.5 3,9.5 3,9.5");
  // On the circle of radius 10, (8, 6) lies at 36.87 degrees and (6, 8) at 53.13. An ARC runs
  // counter-clockwise, so the second one, which leaves its tip at 90 degrees the other way round,
  // is written with its ends swapped: from 53.13 to 90.
  EXPECT_THAT(TextsOf(file.Drawn("ARC"), 50), ElementsAre("0.0", "53.1301023542"));
  EXPECT_THAT(TextsOf(file.Drawn("ARC"), 51), ElementsAre("36.8698976458", "90.0"));
  EXPECT_THAT(TextsOf(file.Drawn("ARC"), 8), ElementsAre("3", "4"));
}

TEST_F(DimensionsTest, DiameterAndRadiusNameAPointOfTheirCircle) {
  const DxfRecord diameter = WriteOne(Dimension(ZEL_TYPE_DIAMETER_DIMENSION, {Text({Value()}), Tip(1, 0), Tip(9, 0)}));
  EXPECT_EQ(diameter.Int(70), 3);
  EXPECT_EQ(diameter.From(15), "15=9.0 25=0.0 35=0.0 40=3.0");
  // With one tip there is no far side to name, so group 15 takes that tip.
  EXPECT_EQ(WriteOne(Dimension(ZEL_TYPE_DIAMETER_DIMENSION, {Text({Value()}), Tip(1, 0)})).Real(15), 1);

  const Ref<st_dimension> dimension = Dimension(ZEL_TYPE_RADIUS_DIMENSION, {Text({Value()}), Tip(4, 5)});
  // The height of 7 must not reach group 10. From (1, 1) to the tip (4, 5) is the 5 expected in
  // group 40.
  dimension->centre = {1, 1, 7};
  const DxfRecord radius = WriteOne(dimension);
  EXPECT_EQ(radius.Int(70), 4);
  EXPECT_EQ(radius.Point(10), (DxfPoint{1, 1, 0}));
  EXPECT_EQ(radius.From(15), "15=4.0 25=5.0 35=0.0 40=5.0");
}

TEST_F(DimensionsTest, WhatCannotOrShallNotBeMeasuredIsInsertedOrLoose) {
  const auto types = [&](const Ref<st_record>& dimension) { return TypesOf(Write({dimension}).Entities()); };
  // Only the block of a DIMENSION has a name of the kind that a reader which measures dimensions anew passes over.
  const auto placement = [&](const Ref<st_record>& dimension) {
    const DxfRecord placing = WriteOne(dimension);
    return placing.type + " " + placing.Text(2).substr(0, 2);
  };
  EXPECT_THAT(types(Dimension(ZEL_TYPE_CURVE_DIMENSION, {Text({Value()}), Tip(0, 0), Tip(5, 0)})),
              ElementsAre("TEXT", "LINE", "LINE"));
  EXPECT_THAT(types(Dimension(ZEL_TYPE_ORDINATE_DIMENSION, {Text({Value()}), DimensionCurve({{}, {1, 1, 0}})})),
              ElementsAre("LINE", "TEXT"));
  // With no tips there is nothing to measure between, so the drawing is placed as an ordinary
  // block.
  for (const TypeCode kind : {ZEL_TYPE_ANGULAR_DIMENSION, ZEL_TYPE_DIAMETER_DIMENSION, ZEL_TYPE_LINEAR_DIMENSION,
                              ZEL_TYPE_RADIUS_DIMENSION}) {
    EXPECT_EQ(placement(Dimension(kind, {Text({Value()})})), "INSERT *U");
  }
  // The settings add up from here on, so the order of these steps matters: explose_group alone
  // leaves a DIMENSION, together with dim_to_bloc the parts come out loose, and dim_to_bloc alone
  // makes an ordinary block.
  config_->transformation.explose_group = 1;
  EXPECT_EQ(placement(Linear({Value()})), "DIMENSION *D");
  config_->transformation.dim_to_bloc = 1;
  EXPECT_THAT(types(Linear({Value()})), ElementsAre("TEXT", "LINE", "LINE"));
  config_->transformation.explose_group = 0;
  EXPECT_EQ(placement(Linear({Value()})), "INSERT *U");
}

TEST_F(DimensionsTest, TheTextIsMadeOfTheRunsByTheirRoles) {
  const auto fixed = [] { return TextRun("25.0", 0, TextRole::ValueText); };
  // A stack holds two tolerances, so of "1", "2" and "3" the last follows it as plain text. "H7"
  // is no number and goes behind the suffix, though it is listed before it.
  const std::pair<Runs, std::string> cases[] = {
      {{TextRun("R5"), TextRun("n", 1001), Value(), Tolerance("+0.1"), Tolerance("-0.05")}, "%%c<>\\S+0.1^ -0.05;"},
      {{Value(), Tolerance("H7"), TextRun(" THRU", 0, TextRole::Suffix), fixed()}, "<> THRUH7"},
      {{Value(), Tolerance("1"), Tolerance("2"), Tolerance("3")}, "<>\\S1^ 2;3"},
      {{Value(), fixed(), Tolerance("+0.1")}, "25.0\\S+0.1^ -0.0;"},
      {{Value(), Value(), fixed()}, "25.0"},
      {{TextRun("25", 0, TextRole::OtherValue), fixed()}, "25.0"},
  };
  for (const auto& [runs, text] : cases) EXPECT_EQ(WriteOne(Linear(runs)).Text(1), text);

  const Ref<st_text_occurrence> slanted = Value();
  // Slanted text names STANDARD instead of STANDARDV, and the inch unit adds INCH to that.
  slanted->style.box_slant_angle = 1.3;
  BeginDxfFile({.unit_name = "IN"});
  EXPECT_EQ(WriteOne(Linear({slanted})).Text(3), "STANDARDINCH");
  config_->dxf.version = 9;  // without the DIMSTYLE table that would define it
  EXPECT_FALSE(WriteOne(Linear({slanted})).Has(3));
}

TEST_F(DimensionsTest, TolerancesAndScaleShareOneBlockOfOverrides) {
  // The sheet shows the part at twice its size, so the length factor in variable 144 is 1 / 2 =
  // 0.5.
  const DxfRecord scaled =
      WriteInView(View({Linear({Value("12.5"), Tolerance("+0.1"), Tolerance("-0.05")})}, 2)).Entities().at(0);
  EXPECT_EQ(scaled.Text(1), "12.5\\S+0.1^ -0.05;");
  EXPECT_EQ(scaled.From(1001),
            "1001=ACAD 1000=DSTYLE 1002={ 1070=47 1040=+0.1 1070=71 1070=1 1070=48 1040=0.050000 1070=144 1040=0.5 "
            "1070=140 1040=4.0 1002=}");

  // Starts with a fresh writer, so that the scale of the view above does not carry over.
  CreateDxfWriter();
  EXPECT_FALSE(WriteOne(Linear({Value()})).Has(1001));
  // A sign behind the number is ignored, so "0.2-" gives 0.2, and a sign without digits counts as
  // 0.
  EXPECT_THAT(WriteOne(Linear({Value(), Tolerance("0.2-"), Tolerance("-")})).Reals(1040), ElementsAre(0.2, 0));
}

TEST_F(DimensionsTest, WithMatriceThePartsTakeOverTheMatrixReference) {
  config_->attribute.matrice = 1;
  const Ref<st_dimension> dimension = Linear({Value()});
  dimension->header.material_id = 8;
  // Writing changes the records themselves: the reference moves from the dimension, which is left
  // with 0, to its parts.
  Write({dimension});
  EXPECT_EQ(dimension->header.material_id, 0);
  EXPECT_EQ(dimension->terminator(2)->header.material_id, 8);
}

}  // namespace
}  // namespace ostrel::test
