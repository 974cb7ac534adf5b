// The annotations that are a text with leaders or a shape: labels, ID symbols, welds and notes.
#include "nx/annotations/symbols/annotation_symbol.h"
#include "nx/annotations/symbols/notes_and_dimensions.h"
#include "nx/annotations/symbols/record_geometry.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/records/tables/component_tables.h"
#include "records/annotation/builders.h"
#include "symbol_fixture.h"

namespace ostrel::test {
namespace {

using enum PieceRole;

// Checks how labels, ID symbols, welds and notes become symbol records. Each test lays out a part
// object in the fixture's drawing, passes it through Loaded and a converter, and compares the
// resulting geometry as short strings of rounded coordinates, where "~" stands between the two
// ends of an arc. The view and the Part() settings are shared by every conversion within a test,
// so a test that changes them does so before the conversions that depend on the change. Label and
// IdSymbol supply the text and style that the tests would otherwise repeat.
class AnnotationSymbols : public SymbolFixture {
 protected:
  // Swaps the class name ANN_NOTE for ANN_LABEL and an empty text list for a single "A". A test
  // that needs a note, or an object without a text, therefore has to call Add itself.
  PartObject& Label(AnnotationLayout layout, const ArrowStyle& style = {.length = 2}) {
    if (layout.class_name == "ANN_NOTE") layout.class_name = "ANN_LABEL";
    if (layout.texts.empty()) layout.texts = {{"A"}};
    return SetLabelStyle(Add(layout), style);
  }

  // Its text is 4 wide and 2 high, and starts at (10, 20).
  PartObject& IdSymbol(const std::string& shape, double angle = 0) {
    // The size of 10 comes out as a shape of radius 5. An angle turns the text about its start at
    // (10, 20), which moves the centre of the shape along with it.
    return Add({.class_name = shape, .texts = {{"7", 10, 20, 2, angle, 4}}}).Doubles(field_key::kIdSymbolSize, {10});
  }

  Ref<st_symbol> Convert(const PartObject& object) { return ConvertUgAnnotationSymbol(Loaded(object)); }
};

// The text spans 10 to 14 and 20 to 22, so a plain shape is centred on (12, 21). Turned by a
// quarter, the text runs upwards and its height points left, which gives (10 - 1, 20 + 2) = (9,
// 22). The divided shapes sit at 19, two lower, so that their dividing line passes one unit below
// the text; the quadrant circle drops by only 0.25. Corners lie on the radius of 5: the square
// reaches 5 * cos 45° = 3.54 from its centre, the triangle 4.33 sideways and 2.5 up or down. Bare
// ANN_IDSYM has no shape at all.
TEST_F(AnnotationSymbols, EachIdSymbolDrawsItsShapeAboutItsText) {
  const std::pair<const PartObject&, std::vector<std::string>> cases[] = {
      {IdSymbol("ANN_IDSYM_circle"), {"12,21 r5"}},
      {IdSymbol("ANN_IDSYM_circle", kPi / 2), {"9,22 r5"}},
      {IdSymbol("ANN_IDSYM_divided_circle"), {"12,19 r5", "17,19 7,19"}},
      {IdSymbol("PMILW_TARGET"), {"12,19 r5", "17,19 7,19"}},
      {IdSymbol("ANN_IDSYM_quadrant_circle"), {"12,20.75 r5", "17,20.75 7,20.75", "12,25.75 12,15.75"}},
      {IdSymbol("ANN_IDSYM_triangle_down"), {"12,16 16.33,23.5 7.67,23.5 12,16"}},
      {IdSymbol("ANN_IDSYM_triangle_up"), {"12,26 7.67,18.5 16.33,18.5 12,26"}},
      {IdSymbol("ANN_IDSYM_square"), {"15.54,24.54 8.46,24.54 8.46,17.46 15.54,17.46 15.54,24.54"}},
      {IdSymbol("ANN_IDSYM_divided_square"),
       {"15.54,22.54 8.46,22.54 8.46,15.46 15.54,15.46 15.54,22.54", "8.46,19 15.54,19"}},
      {IdSymbol("ANN_IDSYM_hexagon"), {"17,21 14.5,25.33 9.5,25.33 7,21 9.5,16.67 14.5,16.67 17,21"}},
      {IdSymbol("ANN_IDSYM_divided_hexagon"),
       {"17,19 14.5,23.33 9.5,23.33 7,19 9.5,14.67 14.5,14.67 17,19", "17,19 7,19"}},
      {IdSymbol("ANN_IDSYM"), {}},
  };
  for (const auto& [object, shape] : cases) EXPECT_EQ(Ways(Convert(object)->elements), shape);
}

// The box follows its text, not the symbol size: the text's extents grow by one on every side to
// 9..15 by 19..23, and scale 2 makes that 18..30 by 38..46. Each side has to start where the one
// before it ended, and the last returns to (18, 46), or the outline would not be closed.
TEST_F(AnnotationSymbols, ARoundedBoxIsOneClosedOutlineInTheScaleOfItsView) {
  view_.scale = 2;
  const Ref<st_symbol> symbol = Convert(IdSymbol("ANN_IDSYM_rounded_box"));
  std::vector<std::string> sides;
  for (const auto& side : HeldAs<st_composite_curve>(symbol->elements.at(0))->segments) {
    sides.push_back(Way(*side->parent_curve));
    EXPECT_EQ(side->parent_curve->entity->header.colour, GetColourIndex(kRed));
  }
  EXPECT_THAT(sides, ElementsAre("18,46 ~ 18,38", "18,38 30,38", "30,38 ~ 30,46", "30,46 18,46"));
}

// A leader runs from the tip to the end of its head, 2 along the arrow's angle, then to the far
// end of its line, and on through the stub. The stub keeps its stored order here, so a stub stored
// towards the line gives 0,10 5,10 0,10 and doubles back. The third arrow at (50, 50) touches no
// line and yields no leader.
TEST_F(AnnotationSymbols, TheLeadersOfALabelShareItsStub) {
  const PartObject& label =
      Label({.lines = {{Stub, {5, 10, 0, 10}}, {FirstLine, {0, 0, 0, 10}}, {FirstLine, {-9, 10, 0, 10}}},
             .arrows = {{0, 0, kPi / 2}, {-9, 10, 0}, {50, 50, 0}},
             .display = {.layer = 6}});
  const Ref<st_symbol> symbol = Convert(label);
  EXPECT_THAT(Ways(symbol->leaders), ElementsAre("0,0 0,2 0,10 5,10 0,10", "-9,10 -7,10 0,10 5,10 0,10"));
  EXPECT_EQ(symbol->header.id, label.index());
  EXPECT_EQ(symbol->leaders[1]->header.layer, 6);
}

// The first line is stored from its tip and the second towards its tip. Both leaders must still
// begin at their own arrow, so the converter has to turn the second line round.
TEST_F(AnnotationSymbols, ALeaderWithoutAStubKeepsItsLineWhicheverWayThatIsStored) {
  const Ref<st_symbol> symbol = Convert(Label(
      {.lines = {{FirstLine, {0, 0, 0, 10}}, {FirstLine, {0, 10, -9, 10}}}, .arrows = {{0, 0, kPi / 2}, {-9, 10, 0}}}));
  EXPECT_THAT(Ways(symbol->leaders), ElementsAre("0,0 0,2 0,10", "-9,10 -7,10 0,10"));
}

TEST_F(AnnotationSymbols, ADatumTriangleStandsOnItsBase) {
  // The line stops at (0, 2), one head length short of the arrow at (0, 0). For this arrow type
  // the leader starts at that end of the line, and the tip does not appear among its points.
  const PartObject& label =
      Label({.lines = {{Stub, {0, 10, 5, 10}}, {FirstLine, {0, 2, 0, 10}}}, .arrows = {{0, 0, kPi / 2}}},
            {.length = 2, .type = kStoredDatumTriangle, .filled = false});
  const UgObjectRecord record = ReadUgObject(Loaded(label));
  // The second pair spells out its types because a braced list in a range-for needs elements of
  // one type. The same stored triangle becomes symbol 2 or symbol 1 depending on circleEdgeMarker.
  for (const auto& [edge, shape] : {std::pair(0, 2), std::pair<int, int>(ZEL_TYPE_CIRCLE, 1)}) {
    Part().circleEdgeMarker = edge;
    // A new symbol for every round makes sure that leaders.at(0) belongs to the marker under test.
    st_symbol symbol;
    ConvertRecordSegments(label.index(), record, ObjectKind::ANN_LABEL, symbol);
    EXPECT_EQ(Way(*symbol.leaders.at(0)), "0,2 0,10 5,10");
    EXPECT_EQ(symbol.leaders[0]->symbol.symbol_number, shape);
  }
}

TEST_F(AnnotationSymbols, ArrowsWithoutAnyPiecesGiveNoLeaders) {
  EXPECT_THAT(Convert(Label({.arrows = {{0, 0}, {1, 1}}}))->leaders, IsEmpty());
}

// Both leaders follow the parent circle away from the gap between the arrows, each ending at the
// other's arrow. From 0.5 to 2 the gap is 1.5 radians, so the long way covers about 4.78 and
// passes (-20, 0). The pair 6 and 0.5 has its gap across angle zero, where simply comparing the
// two angles would choose the wrong side. A parent that is a line offers no circle to follow, so
// no leaders result.
TEST_F(AnnotationSymbols, ADetailLabelLeadsTheLongWayRoundItsCircle) {
  const auto on_parent = [&](const PartObject& parent, double first, double second) -> PartObject& {
    // The arrow sits on the circle at angle "at", and a turn of a quarter either way makes it
    // tangent there. The first arrow turns by -90° and the second by +90°, so that both directions
    // lead out of the gap.
    const auto arrow = [](double at, double turn) {
      return AnnotationArrow{20 * std::cos(at), 20 * std::sin(at), at + turn};
    };
    PartObject& label =
        Label({.class_name = "ANN_LABEL_ON_PARENT", .arrows = {arrow(first, -kPi / 2), arrow(second, kPi / 2)}});
    // Of the three associations that are counted, the first names the parent and the other two are
    // zero.
    label.Field("RM_int_record_area", field_key::kAssociations).Count(3).Ref(parent).Ints({0, 0});
    return label;
  };
  const PartObject& circle = drawing_.AddArc({0, 0, 7}, 20);
  const PartObject &small_gap = on_parent(circle, 0.5, 2), &gap_at_zero = on_parent(circle, 6, 0.5);
  const PartObject& on_a_line = on_parent(drawing_.AddLine({0, 0, 0}, {5, 5, 0}), 0.5, 2);

  for (const PartObject* label : {&small_gap, &gap_at_zero}) {
    const Ref<st_symbol> symbol = Convert(*label);
    ASSERT_THAT(symbol->leaders, SizeIs(2));
    for (const size_t end : {0, 1}) {
      const st_polyline* line = symbol->leaders[end]->polyline();
      EXPECT_THAT(line, FollowsCircleOfRadius(20));
      EXPECT_EQ(At(line->points.back()), At(symbol->leaders[1 - end]->symbol.location));
      // The point opposite the gap is what tells the long way from the short one, since both would
      // end at the same arrows.
      EXPECT_THAT(line->points, testing::Contains(IsWithin(1.5, Zel_Point3D(-20, 0, 0))));
    }
  }
  EXPECT_THAT(Convert(on_a_line)->leaders, IsEmpty());
}

// Arcs come before lines among the elements, and the line with the FirstLine role goes to the
// leader instead. The arc about (5, 10) with radius 2 runs from 7,10 to 3,10. The arc without
// angles still gives 16,10 ~ 14,10, and the tolerance line without points adds nothing.
TEST_F(AnnotationSymbols, AWeldAddsItsArcsAndCentreLines) {
  const PartObject& weld = Label({.class_name = "ANN_WELD",
                                  .lines = {{FirstLine, {0, 0, 0, 10}}, {CentreLine, {0, 10, 20, 10}}, {Tolerance, {}}},
                                  .arcs = {{FirstLine, 5, 10, 2, {0, kPi}}, {CentreLine, 15, 10, 1, {}}},
                                  .arrows = {{0, 0, kPi / 2}}});
  const Ref<st_symbol> symbol = Convert(weld);
  EXPECT_THAT(Ways(symbol->elements), ElementsAre("7,10 ~ 3,10", "16,10 ~ 14,10", "0,10 20,10"));
  EXPECT_THAT(Ways(symbol->leaders), ElementsAre("0,0 0,2 0,10"));

  // The object can be read by its index because Convert has already passed it through Loaded. With
  // textList5 cut to four entries, both arcs must still be added.
  UgObjectRecord short_of_circles = ReadUgObject(weld.index());
  short_of_circles.textList5.resize(4);
  st_symbol other;
  AddRecordArcsToSymbol(other, short_of_circles);
  EXPECT_THAT(other.elements, SizeIs(2));
}

// These objects come from Add because Label would give them a text. Five points make two pairs, 0
// to 1 and 2 to 3, and the fifth is left out for want of a partner. With neither text nor lines
// there is no symbol.
TEST_F(AnnotationSymbols, WithoutATextTheLinesRemain) {
  const PartObject& label =
      Add({.class_name = "ANN_LABEL", .lines = {{Stub, {0, 0, 1, 1}}, {FirstLine, {1, 1, 2, 0}}}});
  const PartObject& assorted =
      Add({.class_name = "DIM_ASSORT", .lines = {{FirstLine, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0}}}});
  const PartObject& nothing = Add({.class_name = "ANN_LABEL"});
  EXPECT_THAT(Ways(Convert(label)->elements), testing::IsSupersetOf({"0,0 1,1", "1,1 2,0"}));
  EXPECT_THAT(Ways(Convert(assorted)->elements), ElementsAre("0,0 1,0", "2,0 3,0"));
  EXPECT_FALSE(Convert(nothing));
}

// The view reaches from -100 to 100, so a text at x 150 is outside it. One such text costs a label
// its whole record, while a note loses only that text and disappears when none remains. An
// underline turns a note into a symbol that holds the line as an element.
TEST_F(AnnotationSymbols, ATextOutsideTheViewDropsALabelButOnlyItselfFromANote) {
  const std::vector<AnnotationText> texts{{"IN", 5, 5}, {"OUT", 150, 5}};
  const PartObject &label = Label({.texts = texts}), &note = Add({.texts = texts}), &far = Add({.texts = {texts[1]}});
  const PartObject& underlined = Add({.texts = {{"<U>IN<U>"}}});
  EXPECT_FALSE(Convert(label));
  EXPECT_THAT(TextsOf(*As<st_composite_text>(ConvertSheetNote(note.index()))), ElementsAre("IN at 5,5"));
  EXPECT_FALSE(ConvertSheetNote(far.index()));
  EXPECT_THAT(As<st_symbol>(ConvertSheetNote(underlined.index()))->elements, SizeIs(1));
  // In this mode the same far note is kept. The setting stays on the part, so it follows the
  // checks that rely on the view's limits.
  Part().annotation_mode = 2;
  EXPECT_TRUE(ConvertSheetNote(far.index()));
}

// The frame's only association is the frame itself, so following it without a stop would recurse
// for ever. The conversion must also put back the clip box, the scale and the member mode; scale 2
// is used so that a reset to 1 would show.
TEST_F(AnnotationSymbols, AFrameThatNamesItselfEndsAndLeavesTheViewAsItWas) {
  view_.scale = 2;
  PartObject& frame = Label({.class_name = "ANN_GDT"});
  frame.Field("RM_int_record_area", field_key::kAssociations).Count(1).Ref(frame);
  Ref<st_drawing_replica> feature;
  EXPECT_TRUE(ConvertUgAnnotationSymbol(Loaded(frame), &feature));
  EXPECT_TRUE(feature);
  EXPECT_THAT(Part().viewClipBox, ElementsAre(-100, -100, 100, 100));
  EXPECT_EQ(Part().sheet->view_transform->scale, 2);
  EXPECT_FALSE(Part().view_member_mode);
}

// The label's x axis is the drawing's y axis, so a curve from (0, 0) to (0, 8) must read 0,0 8,0
// in the label's own plane. Nothing attached is shown under the fixture's initial settings; it
// appears once the sheet pass is off and view blanking is on.
TEST_F(AnnotationSymbols, OffTheSheetALabelShowsWhatItIsAttachedTo) {
  const auto attached = [&](const PartObject& target) -> PartObject& {
    PartObject& label = Label({.x_axis = kUnitY, .y_axis = -kUnitX});
    label.Field("RM_int_record_area", field_key::kAssociations).Count(1).Ref(target);
    return label;
  };
  PartObject& edge = drawing_.part().Add("SOLID_edge");
  edge.Display().Ints({0, 0}).Shorts({0, 0}).NoRef();
  const PartObject &on_edge = attached(edge), &on_line = attached(drawing_.AddLine({0, 0, 0}, {0, 3, 0}));
  size_t curves = 1;
  // The lambda holds "curves" by reference, so changing the variable later changes how many curves
  // the edge yields. One curve is shown, but an edge that yields two adds none.
  Part().components->receive_edge = [&](int32_t) {
    return std::vector<Ref<st_record>>(curves, MakeLine({}, kUnitY * 8));
  };
  EXPECT_THAT(Convert(on_edge)->elements, IsEmpty());
  EXPECT_THAT(Convert(on_line)->elements, IsEmpty());

  Part().sheet_objects_pass = false;
  Part().view_blanking_active = true;
  const Ref<st_symbol> symbol = Convert(on_edge);
  EXPECT_THAT(Ways(symbol->elements), ElementsAre("0,0 8,0"));
  EXPECT_EQ(symbol->elements[0]->entity->header.info->mark, st_header_info::kAddedToSymbol);
  EXPECT_THAT(Ways(Convert(on_line)->elements), ElementsAre("0,0 3,0"));
  curves = 2;
  EXPECT_THAT(Convert(on_edge)->elements, IsEmpty());
}

// AddSymbolItem creates the set when the reference is still null. A set with nothing but an empty
// text gives no symbol. Once two texts and two lines are added, the texts merge into one with two
// occurrences, the empty one leaves no trace, and the set's layer carries over.
TEST(SymbolParts, ASetBecomesASymbolWithOneText) {
  Ref<st_geometric_set> set;
  AddSymbolItem(set, st_new_composite_text());
  EXPECT_FALSE(GeometricSetToSymbol(*set));

  for (const char* cell : {"a", "b"}) {
    const Ref<st_composite_text> text = st_new_composite_text();
    text->collected_text = {st_new_text_occurrence({.text = cell})};
    AddSymbolItem(set, text);
    AddSymbolItem(set, MakeLine({}, kUnitX));
  }
  set->header.layer = 3;
  const Ref<st_symbol> symbol = GeometricSetToSymbol(*set);
  EXPECT_THAT(TextsOf(*symbol->text), ElementsAre("a at 0,0", "b at 0,0"));
  EXPECT_THAT(symbol->elements, SizeIs(2));
  EXPECT_EQ(symbol->header.layer, 3);
}

}  // namespace
}  // namespace ostrel::test
