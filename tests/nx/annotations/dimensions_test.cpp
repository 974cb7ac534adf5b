// Dimensions: their arrows, their lines, and the record that they end up in.
#include "nx/annotations/dimensions/dimension.h"
#include "nx/annotations/dimensions/dimension_line.h"
#include "nx/annotations/dimensions/extension_line.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/dimensions/leader_terminators.h"
#include "nx/annotations/symbols/notes_and_dimensions.h"
#include "symbol_fixture.h"

namespace ostrel::test {
namespace {

using enum PieceRole;

// Checks how linear, radial, angular and ordinate dimensions turn into records with a text, leader
// terminators and extension lines. Layouts go through Styled into the drawing, and the tests then
// call either ConvertUgDimension, which returns a dimension with its leftover geometry, or the
// sheet converters, which return the finished record. In a complete dimension slot 0 is the text,
// slots 1 and 2 are the terminators and slots 3 and 4 the extension lines. What those slots cannot
// hold makes the sheet converter return a symbol instead. The last tests call the terminator and
// point helpers directly, on records altered by hand.
class Dimensions : public SymbolFixture {
 protected:
  // ANN_NOTE is replaced by DIM_HORIZ and an empty text list by "40". A dimension without a text
  // therefore has to be made with Add.
  PartObject& Styled(AnnotationLayout layout, const ArrowStyle& style = {.length = 2}) {
    if (layout.class_name == "ANN_NOTE") layout.class_name = "DIM_HORIZ";
    if (layout.texts.empty()) layout.texts = {{"40"}};
    return SetDimensionStyle(Add(layout), style);
  }
  // Keeps only the dimension; a test that cares about the leftover geometry calls
  // ConvertUgDimension itself.
  Ref<st_dimension> Convert(const PartObject& object) { return ConvertUgDimension(Loaded(object)).dimension; }

  const AnnotationLayout forty_ = LinearDimension("40", {0, 0, 0}, {40, 0, 0}, 10);
};

// The view takes (x, y) to (2x - 5, 2y + 1). The dimension line at y 10 lands on 21 with its ends
// at -5 and 75, and an extension line from 1.5 to 12 lands on 4 to 25. The text at (17.2, 11.5)
// moves to (29.4, 24).
TEST_F(Dimensions, ALinearOneHasItsFivePartsInTheScaleOfItsView) {
  view_ = {.local_origin = {-5, 1, 0}, .scale = 2};
  AnnotationLayout layout = forty_;
  layout.display = {.colour = kGreyNumber, .layer = 7};
  const int32_t object = Loaded(Styled(layout));
  const auto dimension = RefAs<st_dimension>(ConvertSheetDimension(object));

  ASSERT_TRUE(dimension);
  ASSERT_THAT(dimension->contents, SizeIs(5));
  EXPECT_THAT(TextsOf(*dimension->text()), ElementsAre("40 at 29.4,24"));
  EXPECT_EQ(Way(*dimension->element(1)), "-5,21 3,21 75,21");
  EXPECT_EQ(Way(*dimension->element(2)), "75,21 67,21 -5,21");
  EXPECT_EQ(Way(*dimension->element(3)), "-5,4 -5,25");
  EXPECT_EQ(Way(*dimension->element(4)), "75,4 75,25");
  EXPECT_THAT(dimension->curve(3)->polyline()->points, SizeIs(3)) << "the writer passes over the first of three";

  const st_defined_symbol& head = dimension->terminator(2)->symbol;
  EXPECT_EQ(head.symbol_number, 3);
  EXPECT_DOUBLE_EQ(head.y_scale, 4);
  // The head's length of 2 doubles to 4. Its width is 2 * 4 * tan 15° = 2.1436, that of a head
  // whose sides meet at 30°.
  EXPECT_NEAR(head.x_scale, 2.1436, 1e-4);
  EXPECT_EQ(dimension->header.id, object);
  EXPECT_EQ(dimension->header.colour, GetColourIndex(kGrey));
  // The layout's grey belongs to the dimension's own header. Its lines keep their red, but share
  // layer 7 with the object.
  for (size_t slot = 1; slot < 5; ++slot) {
    EXPECT_EQ(dimension->element(slot)->header.colour, GetColourIndex(kRed));
    EXPECT_EQ(dimension->element(slot)->header.layer, 7);
  }
}

// The line runs from -60 to 15, past both arrows. Each terminator goes from its tip 2 along the
// arrow's own angle, to 12 or to -2, and then takes the line's two ends as stored, so neither the
// angle nor the line's length is altered to make them meet.
TEST_F(Dimensions, AnArrowKeepsItsAngleWithoutLengtheningItsLine) {
  const auto dimension =
      Convert(Styled({.lines = {{FirstLine, {-60, 0, 15, 0}}}, .arrows = {{10, 0, 0}, {0, 0, kPi}}}));
  EXPECT_EQ(Way(*dimension->element(1)), "10,0 12,0 -60,0 15,0");
  EXPECT_EQ(Way(*dimension->element(2)), "0,0 -2,0 -60,0 15,0");
}

// Three layouts must give the same halves. In the first the roles decide, although the second line
// is stored first. In the second both lines have the same role, so nearness to the arrow decides.
// The third is one line of four points with a gap from 15 to 25, and each arrow takes the piece on
// its side.
TEST_F(Dimensions, EachEndTakesTheLineOnItsSide) {
  const std::vector<AnnotationArrow> arrows{{0, 0, 0}, {40, 0, kPi}};
  const std::vector<double> left{15, 0, 0, 0}, right{25, 0, 40, 0};
  const PartObject& by_role = Styled({.lines = {{SecondLine, right}, {FirstLine, left}}, .arrows = arrows});
  const PartObject& by_distance = Styled({.lines = {{FirstLine, right}, {FirstLine, left}}, .arrows = arrows});
  const PartObject& by_gap = Styled({.lines = {{FirstLine, {0, 0, 15, 0, 25, 0, 40, 0}}}, .arrows = arrows});
  for (const PartObject* object : {&by_role, &by_distance, &by_gap}) {
    const Ref<st_dimension> dimension = Convert(*object);
    EXPECT_EQ(Way(*dimension->element(1)), "0,0 2,0 15,0");
    EXPECT_EQ(Way(*dimension->element(2)), "40,0 38,0 25,0");
  }
}

// The one arrow takes the line that starts at its tip, although that is stored second. The other
// two lines have no slot in the dimension and must turn up in the separate geometry.
TEST_F(Dimensions, NoLineOfSeveralIsLost) {
  const auto [dimension, geometry] = ConvertUgDimension(
      Loaded(Styled({.lines = {{FirstLine, {20, 0, 30, 0}}, {FirstLine, {0, 0, 9, 0}}, {FirstLine, {35, 0, 40, 0}}},
                     .arrows = {{0, 0, 0}}})));
  EXPECT_EQ(Way(*dimension->element(1)), "0,0 2,0 9,0");
  EXPECT_THAT(Ways(geometry->elements), ElementsAre("20,0 30,0", "35,0 40,0"));
}

// Sides 2 selects the first arrow and 3 the second when both are stored. If only the second line
// exists, its arrow is used even though both sides are shown, and a second arrow stored alone is
// used even when the first side is asked for.
TEST_F(Dimensions, TheSidesThatAreShownDecideTheArrows) {
  const AnnotationLine first{FirstLine, {0, 0, 15, 0}}, second{SecondLine, {40, 0, 25, 0}};
  const std::vector<AnnotationArrow> both{{0, 0, 0}, {40, 0, kPi}};
  const std::pair<const PartObject&, std::string> cases[] = {
      {Styled({.lines = {first, second}, .arrows = both}, {.sides = 2}), "0,0"},
      {Styled({.lines = {first, second}, .arrows = both}, {.sides = 3}), "40,0"},
      {Styled({.lines = {second}, .arrows = both}, {.sides = 1}), "40,0"},
      {Styled({.lines = {second}, .arrows = {both[1]}}, {.sides = 2}), "40,0"},
  };
  for (const auto& [object, tip] : cases) {
    const Ref<st_dimension> dimension = Convert(object);
    // The text and two terminators: a single visible arrow still fills both slots. The second has
    // the same points as the first but a curve of its own, since a shared curve would be moved
    // into the view twice.
    ASSERT_THAT(dimension->contents, SizeIs(3));
    EXPECT_EQ(At(dimension->terminator(1)->symbol.location), tip);
    EXPECT_EQ(DegreesOf(*dimension->terminator(1)), tip == "0,0" ? 0 : 180);
    EXPECT_EQ(Way(*dimension->element(2)), Way(*dimension->element(1)));
    EXPECT_NE(dimension->terminator(2)->curve, dimension->terminator(1)->curve) << "each is moved once";
  }
}

// The line is stored towards the arrow and has to be turned round. The stub is turned as well when
// needed, so 5,10 0,10 and 0,10 5,10 both continue outwards from (0, 10), whereas a label's leader
// keeps the stub's stored order.
TEST_F(Dimensions, ARadiusRunsOnIntoItsStubWhicheverWayThatIsStored) {
  const auto radius = [&](const std::vector<double>& stub) -> PartObject& {
    return Styled({.lines = {{Stub, stub}, {FirstLine, {0, 10, 0, 0}}}, .arrows = {{0, 0, kPi / 2}}});
  };
  const PartObject &outwards = radius({0, 10, 5, 10}), &inwards = radius({5, 10, 0, 10});
  EXPECT_EQ(Way(*Convert(outwards)->element(1)), "0,0 0,2 0,10 5,10");
  EXPECT_EQ(Way(*Convert(inwards)->element(1)), "0,0 0,2 0,10 5,10");
}

// The arc runs from 5.5 through zero to 2.4, beyond the arrows at 0° and 90° on both sides. The
// terminators must stay on the circle of radius 20 instead of cutting straight across, and the
// arrows keep their own directions of 270° and 180°. The extension arc about (50, 0) fills slot 3,
// from 55 to 45.
TEST_F(Dimensions, AnAngleStaysOnItsArcEvenPastItsArrows) {
  const PartObject& angle = Styled({.class_name = "DIM_ANG_minor",
                                    .arcs = {{FirstExtension, 50, 0, 5, {0, kPi}}, {FirstLine, 0, 0, 20, {5.5, 2.4}}},
                                    .arrows = {{20, 0, -kPi / 2}, {0, 20, kPi}}});
  // An arc with a radius of 2e12 is practically straight. It yields no terminator, which leaves
  // the text as the only content.
  const PartObject& straight = Styled({.arcs = {{FirstLine, 0, 0, 2e12, {0, 1}}}, .arrows = {{20, 0, 0}}});
  const auto [dimension, geometry] = ConvertUgDimension(Loaded(angle));
  EXPECT_THAT(dimension->terminator(1)->polyline(), FollowsCircleOfRadius(20));
  EXPECT_THAT(dimension->terminator(2)->polyline(), FollowsCircleOfRadius(20));
  EXPECT_EQ(DegreesOf(*dimension->terminator(1)), 270);
  EXPECT_EQ(DegreesOf(*dimension->terminator(2)), 180);
  EXPECT_THAT(Way(*dimension->element(3)), testing::AllOf(testing::StartsWith("55,0 "), testing::EndsWith(" 45,0")));
  EXPECT_THAT(geometry->elements, testing::Not(IsEmpty()));
  EXPECT_THAT(Convert(straight)->contents, SizeIs(1));
}

// In the joined case one arc record holds two ranges that meet at (20, 0). The arrow at (0, 20)
// takes the part that ends there, and the arrow at (20, 0) leads down the other part to (0, -20).
TEST_F(Dimensions, AnArcInTwoPartsLeadsFromEachArrow) {
  const PartObject& joined =
      Styled({.arcs = {{FirstLine, 0, 0, 20, {-kPi / 2, 0, 0, kPi / 2}}}, .arrows = {{20, 0, kPi / 2}, {0, 20, 0}}});
  // The first arc's second range has no sweep, and the second arc covers 0 to 180°. The second
  // terminator must stop at the other arrow, at (0, 20), and not run on to (-20, 0).
  const PartObject& paired =
      Styled({.arcs = {{FirstLine, 0, 0, 20, {kPi / 2, kPi, 0, 0}}, {SecondLine, 0, 0, 20, {0, kPi}}},
              .arrows = {{0, 20, kPi}, {20, 0, kPi / 2}}});
  const Ref<st_dimension> dimension = Convert(joined);
  EXPECT_THAT(Way(*dimension->element(1)), testing::AllOf(testing::StartsWith("20,0 "), testing::EndsWith(" 0,-20")));
  EXPECT_THAT(Way(*dimension->element(2)), testing::AllOf(testing::StartsWith("0,20 "), testing::EndsWith(" 20,0")));
  EXPECT_THAT(dimension->terminator(1)->polyline(), FollowsCircleOfRadius(20));
  EXPECT_THAT(dimension->terminator(2)->polyline(), FollowsCircleOfRadius(20));
  EXPECT_THAT(Way(*Convert(paired)->element(2)),
              testing::AllOf(testing::StartsWith("20,0 "), testing::EndsWith(" 0,20")));
}

// A tolerance line, a lack of arrows or the datum class each turn the dimension into a symbol. The
// extension lines become elements and the arrows, where shown, become leaders.
TEST_F(Dimensions, OneBecomesASymbolWhenItsRecordCannotHoldIt) {
  AnnotationLayout boxed = forty_;
  boxed.lines.push_back({Tolerance, {18, 16, 24, 16}});
  AnnotationLayout datum = forty_;
  datum.class_name = "PMILW_DATUM";
  const PartObject &plain = Styled(forty_), &with_line = Styled(boxed);
  const PartObject &without_arrows = Styled(forty_, {.sides = 4}), &a_datum = Styled(datum);
  // RefAs gives null when the record is of another type, so an empty result for the plain layout
  // means that it stayed a dimension.
  const auto symbol = [&](const PartObject& object) { return RefAs<st_symbol>(ConvertSheetDimension(Loaded(object))); };

  EXPECT_THAT(Ways(symbol(with_line)->elements), ElementsAre("18,16 24,16", "0,1.5 0,12", "40,1.5 40,12"));
  EXPECT_THAT(symbol(with_line)->leaders, SizeIs(2));
  for (const PartObject* object : {&without_arrows, &a_datum}) {
    EXPECT_THAT(Ways(symbol(*object)->elements), ElementsAre("0,1.5 0,12", "40,1.5 40,12"));
    EXPECT_THAT(symbol(*object)->leaders, IsEmpty());
  }
  EXPECT_FALSE(symbol(plain));
  // This setting makes even the plain dimension a symbol. It remains in the shared configuration,
  // so it comes after the check that the plain one is not a symbol.
  config_->transformation.dim_to_bloc = 1;
  EXPECT_THAT(TextsOf(*symbol(plain)->text), ElementsAre("40 at 17.2,11.5"));
}

// Group 2 hides the object, until view_member_mode lets it through. The textless one is made with
// Add, because Styled would fill in "40". An index that names no object gives null.
TEST_F(Dimensions, HiddenAndTextlessOnesAreDropped) {
  AnnotationLayout layout = forty_;
  layout.display.group = 2;
  const PartObject& hidden = Styled(layout);
  const PartObject& textless = Add({.class_name = "DIM_HORIZ", .lines = forty_.lines, .arrows = forty_.arrows});
  EXPECT_FALSE(Convert(hidden));
  EXPECT_FALSE(Convert(textless));
  EXPECT_FALSE(ConvertSheetDimension(1'000'000));
  Part().view_member_mode = true;
  EXPECT_TRUE(Convert(hidden));
}

// The view's first axis is the drawing's z axis, so the anchor's depth of 20 becomes x 20. An
// arrow left at depth 0 would be seen at 0,0.
TEST_F(Dimensions, ADiameterOfTheModelLiesAtTheDepthOfItsAnchor) {
  view_ = {.axis1 = kUnitZ, .axis3 = kUnitX};  // Seen from the side.
  const auto dimension = Convert(Styled(
      {.class_name = "DIM_DIAM", .lines = {{FirstLine, {0, 0, 0, 9}}}, .arrows = {{0, 0, 0}}, .anchor = {0, 0, 20}}));
  EXPECT_EQ(At(dimension->terminator(1)->symbol.location), "20,0");
}

// With arrowType1 at -1 the head of length 2 moves from (0, 0) to (2, 0) and points back at 180°,
// so its tip meets the end of the line. The points then run 2,0 0,0 9,0. Both builders have to
// agree on this, since dimensions and labels take separate paths.
TEST_F(Dimensions, ATurnedArrowheadStandsOnTheEndOfItsLine) {
  UgObjectRecord record = ReadUgObject(Loaded(Styled({.lines = {{FirstLine, {0, 0, 9, 0}}}, .arrows = {{0, 0, 0}}})));
  record.arrowType1 = -1;
  int32_t last_line = 0;
  Ref<st_geometric_set> geometry;
  const auto of_dimension = BuildDimensionLineTerminator(
      record, {ObjectKind::ANN_LINE_dimension_line1, ObjectKind::ANN_ARC_dimension_arc1, 0}, last_line, geometry);
  EXPECT_EQ(Way(*of_dimension), "2,0 0,0 9,0");
  for (const auto& terminator : {of_dimension, BuildLeaderTerminators(record, UgArrowDirection::Stored).first}) {
    EXPECT_EQ(terminator->symbol.symbol_number, 3);
    EXPECT_EQ(At(terminator->symbol.location), "2,0");
    EXPECT_EQ(DegreesOf(*terminator), 180);
  }
}

// The sign of the stored index tells only the direction, so the line must be found by its absolute
// value. The size check comes first because front() on an empty list is undefined. Both results
// are required before their points are compared, as a null one could not be dereferenced.
TEST_F(Dimensions, ALineThatIsStoredTurnedRoundIsNamedByItsNegatedIndex) {
  UgObjectRecord record = ReadUgObject(Loaded(Styled({.lines = {{FirstLine, {0, 0, 9, 0}}}, .arrows = {{0, 0, 0}}})));
  ASSERT_THAT(record.objectArrays.objects, SizeIs(1));
  record.statusFlag = 1;
  const Ref<st_leader_terminator> named = BuildLeaderTerminators(record, UgArrowDirection::Stored).first;
  record.objectArrays.objects.front() *= -1;
  const Ref<st_leader_terminator> negated = BuildLeaderTerminators(record, UgArrowDirection::Stored).first;
  ASSERT_TRUE(named);
  ASSERT_TRUE(negated);
  EXPECT_EQ(Way(*negated), Way(*named));
}

// The view ends at x -100. A text that starts at -103 still reaches inside with its far corners,
// while one at -110 lies wholly outside and drops the dimension. The pairs 0,5 2,7 and 2,7 2,20
// share a point and are joined, but the separate line up to 0,5 stays its own element.
TEST_F(Dimensions, AnOrdinateOneNeedsACornerOfItsTextInTheView) {
  const auto ordinate = [&](double text_x) -> PartObject& {
    return Styled(
        {.class_name = "DIM_ORDH",
         .texts = {{"19", text_x, 0}},
         .lines = {{SecondExtension, {0, 0, 0, 5}}, {Stub, {}}, {SecondExtension, {0, 5, 2, 7, 2, 7, 2, 20}}}});
  };
  const PartObject &reaching_in = ordinate(-103), &outside = ordinate(-110);
  EXPECT_THAT(Ways(ConvertSheetOrdinateDimension(Loaded(reaching_in))->elements),
              ElementsAre("0,0 0,5", "0,5 2,7 2,20"));
  EXPECT_FALSE(ConvertSheetOrdinateDimension(Loaded(outside)));
}

// Two equal points are left alone, because a line needs two. Otherwise a repeat loses one point
// per pair, in a single pass: a, a, a, b becomes a, a, b.
TEST(LeaderPoints, DuplicatesGoPairByPairAndALeaderOnItsTipStepsAside) {
  const Zel_Point3D a(1, 1, 0), b(2, 2, 0);
  const auto without_duplicates = [](std::vector<Zel_Point3D> points) {
    RemoveDuplicatePolylinePoints(points);
    return points;
  };
  EXPECT_THAT(without_duplicates({a, a}), ElementsAre(a, a));
  EXPECT_THAT(without_duplicates({a, a, b}), ElementsAre(a, b));
  EXPECT_THAT(without_duplicates({a, a, a, b}), ElementsAre(a, a, b));

  // A distance of 2e-5 counts as a real leader and is kept. Three points on the tip collapse into
  // one that is moved by 1e-6 in x and y, so that it no longer coincides with the tip. The
  // direction of -y is given as 270°, not as -90°.
  std::vector<Zel_Point3D> points{a, a + kUnitX * 2e-5};
  CollapseDegenerateLeaderPoints(a, points);
  EXPECT_THAT(points, SizeIs(2));
  points = {a, a, a};
  CollapseDegenerateLeaderPoints(a, points);
  EXPECT_THAT(points, ElementsAre(Zel_Point3D(1.000001, 1.000001, 0)));
  EXPECT_DOUBLE_EQ(GetDirectionAngleFromX(-kUnitY), 1.5 * kPi);
}

}  // namespace
}  // namespace ostrel::test
