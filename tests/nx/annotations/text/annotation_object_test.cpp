// The texts, symbols and lines of annotation objects in built parts.
#include "nx/annotations/text/annotation_object.h"

#include "nx/annotations/text/segment_terminator.h"
#include "nx/annotations/text/text_objects.h"
#include "nx/annotations/text/user_symbols.h"
#include "nx/records/read_object.h"
#include "nx/records/views/sheet_state.h"
#include "support/annotation_builder.h"
#include "support/runtime_scopes.h"
#include "text_fixture.h"

namespace ostrel::test {
namespace {

// Tests first add their objects to `drawing_` and then convert them. The part is built once, on
// the first call of Load or Convert, so an object added after that would not be in it.
class AnnotationObject : public testing::Test {
 protected:
  UgPartContext& Load() {
    // View blanking is switched off just on the first load. A test can therefore switch it on
    // through Load and still call Convert, which loads again without resetting it.
    if (!part_) part_.emplace(drawing_.part())->view_blanking_active = false;
    return **part_;
  }

  UgConvertedAnnotation Convert(const PartObject& annotation) {
    Load();
    return ConvertUgAnnotation(annotation.index());
  }

  // 12.7 high and 6.35 wide, with its anchor 6.4 above its lower edge.
  void AddSymbol(const std::string& name, std::vector<int32_t> path) {
    // The symbols share these leading words, so a test passes just the strokes in which they
    // differ.
    path.insert(path.begin(), {0x0040, 0x0A40, 0});
    drawing_.part()
        .Add("SBF")
        .Ints(field_key::kIntegers, path)
        .Texts(field_key::kSymbolFileName, {name})
        .Doubles(field_key::kValues, {1, 1, 12.7})
        .Display();
  }

  ScopedConfig config_;
  DrawingBuilder drawing_;
  std::optional<LoadedPart> part_;
};

// The run at 1,2 lands on 100 + 2 * 1 and 50 + 2 * 2, and its size of 6 by 2 doubles. The run at
// 1e12 is dropped. Without line work the geometry is null, not an empty set.
TEST_F(AnnotationObject, RunsArePlacedAndScaledByTheView) {
  const PartObject& note = AddAnnotation(
      drawing_,
      {.texts = {{"AB", 1, 2, 2, 0, 6}, {"never placed", 1e12}, {"C", 8, 2, 2, 0, 3}}, .display = {.layer = 7}});
  Load().sheet->view_transform = st_transformation{.local_origin = {100, 50, 0}, .scale = 2};
  const UgConvertedAnnotation placed = Convert(note);
  EXPECT_THAT(Pieces(*placed.text), ElementsAre("AB 102,54 12x4", "C 116,54 6x4"));
  EXPECT_EQ(placed.text->header.layer, 7);
  EXPECT_FALSE(placed.geometry);

  // In this mode the positions stay as stored, but the sizes are still scaled by the view.
  Load().annotation_mode = 2;
  EXPECT_THAT(Pieces(*Convert(note).text), ElementsAre("AB 1,2 12x4", "C 8,2 6x4"));
}

// The width is what the baseline shows on the sheet. A baseline of 0.6, 0, 0.8 shortens 10 to 6.
// One that points straight out of the sheet would shorten it to nothing, so it keeps its full
// width.
TEST_F(AnnotationObject, ATextFollowsItsBaselineOnTheSheet) {
  const std::vector<AnnotationText> text{{"AB", 0, 0, 2, 0, 10}};
  const PartObject& clockwise = AddAnnotation(drawing_, {.texts = text, .x_axis = -kUnitY, .y_axis = kUnitX});
  const PartObject& tilted = AddAnnotation(drawing_, {.texts = text, .x_axis = {0.6, 0, 0.8}});
  const PartObject& end_on = AddAnnotation(drawing_, {.texts = text, .x_axis = kUnitZ});
  EXPECT_NEAR(Convert(clockwise).text->collected_text[0]->style.box_rotate_angle, -kPi / 2, 1e-12);
  EXPECT_THAT(Pieces(*Convert(tilted).text), ElementsAre("AB 0,0 6x2"));
  EXPECT_THAT(Pieces(*Convert(end_on).text), ElementsAre("AB 0,0 10x2"));
}

TEST_F(AnnotationObject, TextObjectsLoseTheirControlBytes) {
  // Each control byte becomes one space, so the length of the line does not change.
  PartObject& text = drawing_.part().Add("ANN_TEXT_tolerance_text").Texts(field_key::kTextLines, {"\rA", "B\x03"});
  text.Display().Zeros(42);
  const PartObject& line = drawing_.AddLine({}, kUnitX);
  Load();
  EXPECT_THAT(ReadUgTextObjectLines(text.index()), testing::Optional(ElementsAre(" A", "B ")));
  // An object of another kind gives no value, which a caller can tell from a text without lines.
  EXPECT_FALSE(ReadUgTextObjectLines(line.index()));
}

TEST_F(AnnotationObject, ExactlyTwoLineObjectsAreDrawnAndRuleTheText) {
  // Four numbers make a line. These ten give two lines, and the last pair is left over and
  // dropped.
  const AnnotationLine rules{PieceRole::Stub, {0, 0, 9, 0, 0, -7, 9, -7, 5, 5}};
  const AnnotationLine other{PieceRole::Stub, {1, 1, 2, 2}};
  const PartObject& bare = AddAnnotation(drawing_, {.lines = {rules, other}});
  const PartObject& with_text =
      AddAnnotation(drawing_, {.texts = {{"<U>A<U>", 0, 0, 2, 0, 2}}, .lines = {rules, other}});
  const PartObject& three = AddAnnotation(drawing_, {.lines = {rules, other, other}});
  EXPECT_FALSE(Convert(bare).text);
  EXPECT_THAT(Drawn(Convert(bare).geometry->elements), ElementsAre("0,0 9,0", "0,-7 9,-7", "1,1 2,2"));
  // The underline of the text comes before the lines of the two line objects.
  EXPECT_THAT(Drawn(Convert(with_text).geometry->elements),
              ElementsAre("0,-0.25 2,-0.25", "0,0 9,0", "0,-7 9,-7", "1,1 2,2"));
  // With a third line object none of the three is drawn.
  EXPECT_FALSE(Convert(three).geometry);
}

// Blanking goes by the type of the view that owns the note. A note of a modelling view stays
// visible, while that of a drawing view loses its text as soon as blanking is active.
TEST_F(AnnotationObject, TheModelDoesNotShowTheNotesOfDrawingViews) {
  const PartObject& own = OwnBy(AddAnnotation(drawing_, {.texts = {{"A"}}}), drawing_.AddView({}));
  const PartObject& model =
      OwnBy(AddAnnotation(drawing_, {.texts = {{"A"}}}), drawing_.AddView({.type = "VIEW_modeling"}));
  EXPECT_TRUE(Convert(own).text);
  Load().view_blanking_active = true;
  EXPECT_FALSE(Convert(own).text);
  EXPECT_TRUE(Convert(model).text);
}

TEST_F(AnnotationObject, ArrowsBecomeTerminatorsOnRequest) {
  const PartObject& label = AddAnnotation(drawing_, {.texts = {{"A"}}, .arrows = {{1, 2}, {3, 4}}});
  Load();
  // The list is an optional output. Convert in the fixture leaves it out, so this test calls the
  // conversion directly.
  std::vector<Ref<st_leader_terminator>> heads;
  ConvertUgAnnotation(label.index(), &heads);
  ASSERT_THAT(heads, SizeIs(2));
  EXPECT_EQ(Place(heads[1]->symbol.location), "3,4");

  // The new terminator is appended after the two from the label. Its place of 1,6,9 is the point
  // 1,2 moved by 4 along the angle of a quarter turn, with 9 as its z.
  AddUgAnnotationTerminator(std::vector{1.0, 2.0, kPi / 2}, -1, 4, 9, heads);
  EXPECT_THAT(heads.back()->symbol, testing::FieldsAre(3, Zel_Point3D(1, 6, 9), 2, 2));
  EXPECT_EQ(Place(heads.back()->polyline()->points.at(3)), "1,5.999");
}

TEST_F(AnnotationObject, AUserSymbolIsDrawnAtItsOwnSizeAboutTheMiddleOfTheText) {
  // A line, a move, a line to a half step, a dot, and a last move.
  AddSymbol("WELD", {0x8040, 0x0A40, 0x8A00, 0x3FFF, 0x3FFF, 0x8101});
  AddSymbol("SHORT", {0x8040});
  // The name is given in small letters and must still find WELD.
  const PartObject& note = AddAnnotation(drawing_, {.texts = {{"<%weld>", 10, 20, 2}}});
  const PartObject& turned = AddAnnotation(drawing_, {.texts = {{"<%WELD>", 0, 0, 2, kPi / 2}}});
  // SHORT has a path of a single word and OTHER is not defined, so neither gives any geometry.
  const PartObject& none = AddAnnotation(drawing_, {.texts = {{"<%SHORT><%OTHER>"}}});
  // The text is 2 high, so its middle lies at y 21. The symbol starts there and keeps its own
  // size: its box runs from 21 - 6.4 = 14.6 up to 27.3, and its right side is at 10 + 6.35. Moves
  // and the dot show up as no line.
  EXPECT_THAT(Drawn(Convert(note).geometry->elements), ElementsAre("10,21 11,21", "11,14.6 16.35,27.3"));
  EXPECT_THAT(Pieces(*Convert(note).text), IsEmpty());
  // After a quarter turn the middle of the text lies 1 to the left of the baseline, and the first
  // line runs upwards.
  EXPECT_EQ(Drawn(Convert(turned).geometry->elements).at(0), "-1,0 -1,1");
  EXPECT_FALSE(Convert(none).geometry);
  // The height is that of the symbol and not the text height of 2 that was passed in.
  EXPECT_THAT(MeasureUgUserSymbolText("<%WELD>", 2), testing::Optional(testing::FieldsAre(5, 12.7)));
}

TEST_F(AnnotationObject, ASymbolFillsTheBoxThatItsAnnotationGives) {
  AddSymbol("3RDANG", {0x8000, 0x3FFF});
  // The box is 30 wide and 2 high from 10,20, so the diagonal of the symbol ends at 40,22. Its own
  // size plays no part, unlike in the test before.
  const PartObject& note = AddAnnotation(drawing_, {.texts = {{"<3RDANG>", 10, 20, 2, 0, 30}}});
  // What follows the name after the spaces must not keep the symbol from being found.
  PartObject& name = drawing_.part().Add("ANN_TEXT_other_text").Name("3RDANG  x");
  name.Display().Zeros(42);
  const PartObject& anchor = AddAnnotationPoint(drawing_.part(), {5, 6, 0});
  EXPECT_THAT(Drawn(Convert(note).geometry->elements), ElementsAre("10,20 40,22"));

  // Without an anchor the box starts at `point`: 1,2 plus 8 by 3 gives 9,5.
  UgObjectRecord symbol{.labelValue4 = name.index(), .originX = 8, .originY = 3, .point = {1, 2, 0}};
  EXPECT_THAT(Drawn(DrawUgAnnotationUserSymbol(symbol)), ElementsAre("1,2 9,5"));
  // The anchor object takes precedence over `point`, so the box now starts at 5,6.
  symbol.anchorPoint = anchor.index();
  Load().sheet->view_transform = st_transformation{.local_origin = {100, 0, 0}};
  // While the sheet's own objects are drawn, the view's transformation is left out. Once the flag
  // is off again, the same symbol moves by 100.
  Load().sheet_objects_pass = true;
  EXPECT_THAT(Drawn(DrawUgAnnotationUserSymbol(symbol)), ElementsAre("5,6 13,9"));
  Load().sheet_objects_pass = false;
  EXPECT_THAT(Drawn(DrawUgAnnotationUserSymbol(symbol)), ElementsAre("105,6 113,9"));
}

}  // namespace
}  // namespace ostrel::test
