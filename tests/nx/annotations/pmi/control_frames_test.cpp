// The texts of values and control frames, and what a frame or a tolerance dimension draws.

#include "nx/annotations/pmi/frame_text.h"
#include "nx/annotations/pmi/pmi_fixture.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/pmi/tolerance_annotations.h"
#include "nx/annotations/pmi/value_text.h"

namespace ostrel::test {
namespace {

using enum PmiSymbol;

// Checks how tolerance values become text, how a control frame is composed, measured and drawn,
// and how tolerance dimensions turn into the pieces of a symbol. Tests that need objects build
// them in the part first; Read and Convert then load it, so building must be finished by that
// time. Convert feeds its objects one after another into a single symbol, which means that what an
// earlier object drew has to survive the later ones. Drawn results are compared as short strings
// of positions rounded to two decimals, while width estimates and symbol merging are tested
// without a part.
class ControlFrames : public PmiFixture {
 protected:
  UgObjectRecord Read(const PartObject& object) { return ReadUgObject(Loaded(object)); }

  Ref<st_symbol> Convert(const PartObjects& objects) {
    Ref<st_symbol> symbol = st_new_symbol();
    for (const PartObject& object : objects) EXPECT_TRUE(ConvertUgTolFeatureAnnotation(Loaded(object), *symbol));
    return symbol;
  }

  // Two texts that are stored from right to left, and one arrow on its line.
  PartObject& AddDimension(const std::string& class_name, double y, double depth = 0) {
    // The stored order matters: a radial dimension is expected to give 12 before H7, a linear one
    // to keep H7 first. The arrow length of 2 is what puts a point at x = 2 on the line from 0 to
    // 9.
    return SetDimensionStyle(AddAnnotation(drawing_, {.class_name = class_name,
                                                      .texts = {{"H7", 20, y}, {"12", 10, y}},
                                                      .lines = {{PieceRole::FirstLine, {0, y, 9, y}}},
                                                      .arrows = {{0, y, 0}},
                                                      .anchor = {0, 0, depth}}),
                             {.length = 2});
  }
};

TEST_F(ControlFrames, ValuesAreRoundedDownAtFiveAndTrimmedInInches) {
  // A half goes down, so 0.375 gives 0.37 while 0.376 gives 0.38. Code 1002 still means two
  // decimals, but inches trim 3.00 to "3.". Code 0 keeps the bare point of "30.", -7 drops the
  // point as well, and 999 stops at 100 zeros.
  const std::tuple<UgUnits, double, int32_t, std::string> cases[] = {
      {UgUnits::Millimetre, 0.375, 2, "0.37"}, {UgUnits::Millimetre, 0.376, 2, "0.38"},
      {UgUnits::Millimetre, 3, 1002, "3.00"},  {UgUnits::Millimetre, 30, 0, "30."},
      {UgUnits::Inch, 3, 1002, "3."},          {UgUnits::Inch, 0.5, 1, ".5"},
      {UgUnits::Inch, 0.5, 3, ".500"},         {UgUnits::Inch, 20.2, 1000, "20"},
      {UgUnits::Millimetre, 1.25, -7, "1"},    {UgUnits::Millimetre, 1, 999, "1." + std::string(100, '0')},
  };
  for (const auto& [units, value, code, text] : cases) {
    // The formatter is given no units and takes them from the loaded part, so they have to be set
    // before each call.
    Part().units = units;
    EXPECT_EQ(FormatUgValue(value, code), text) << value << " with " << code;
  }
}

TEST_F(ControlFrames, ARowIsItsValueBetweenItsSymbolsAndThenItsDatums) {
  const PartObject &a = pmi_.AddDatum("A"), &b = pmi_.AddDatum("B"), &c = pmi_.AddDatum("C");
  // B and C share one compartment, so its modifier is expected after both letters: "B<M><+>C<M>".
  const PartObject& datums = pmi_.AddDatumFrame({{a}, {pmi_.AddCommonDatum({b, c}), MaximumMaterial}});
  const PartObject& plain = pmi_.AddFrame({.rows = {{.value = 0.1}}});
  const PartObject& full = pmi_.AddFrame(
      {.rows = {{.value = 12.5, .decimals = 2, .prefix = Diameter, .modifier = Projected, .datums = &datums},
                {.value = 0.25, .datums = &pmi_.AddDatumFrame({{a}})}}});
  // Typed text wins over the value when the frame is composed, but loses its carriage return and
  // leading zero: "0.50\r" becomes ".50".
  const PartObject& typed = pmi_.AddFrame({.rows = {{.value = 0.5, .typed = "0.50\r"}}, .unit_flag = true});
  // The referenced value ignores both the typed "1/2" and the three decimals, and comes out as
  // "0.5".
  const PartObject& trimmed = pmi_.AddFrame({.rows = {{.value = 0.5, .decimals = 3, .typed = "1/2"}}});

  EXPECT_EQ(ComposeUgFrameText(Read(plain)), "<&70><+><&10><+>0.1<+><&90>");
  EXPECT_EQ(ComposeUgTwoRowFrameText(Read(full)),
            "<&60><+><&10><+><O> 12.50<P><+>A<+>B<M><+>C<M><+><&80>0.25<+>A<+><&90>");
  EXPECT_EQ(ComposeUgFrameText(Read(typed)), "<&70><+><&10><+>.50<+><&90>  IN");
  EXPECT_EQ(FormatUgReferencedValue(Read(trimmed), 0), "0.5");
}

TEST_F(ControlFrames, ADatumThatIsItsOwnMemberIsNamedOnce) {
  PartObject& label = part_.Add("ANNOT_label");
  label.Bare().Byte(3).Int(1).Raw("A").NoRef();
  // The datum is added before it is written so that its member can refer back to it; following
  // that reference again would never end.
  PartObject& datum = part_.Add("TOL_FEAT_datum");
  pmi_.WriteDatum(datum, label, {pmi_.AddMember(datum)});
  const PartObject& frame = pmi_.AddFrame({.rows = {{.datums = &pmi_.AddDatumFrame({{datum}})}}});
  EXPECT_THAT(CollectUgReferenceTexts(Read(frame), 39), ElementsAre("A"));
}

TEST(FrameWidth, CountsCells) {
  // Expected widths are in cells and scale with the text size, here 2. The last two cases show
  // that the wider row decides: five digits above one give 9 cells, one above seven gives 11.
  const std::pair<std::string, double> cases[] = {
      {"<&70><+>A<+>0.1<+><&90>", 6},
      {"<&70><+><&15><+><O>1<&S><+><&90>  IN", 15},
      {"a<C1.5>b", 3},
      {"<&60><+><&10><+>12345<+><&80>1<+><&90>", 9},
      {"<&60><+><&10><+>1<+><&80>1234567<+><&90>", 11},
  };
  for (const auto& [text, cells] : cases) EXPECT_EQ(EstimateUgFrameTextWidth(text, 2), 2 * cells) << text;

  // If the estimate branched anew at each of these 200 row marks, the work would double each time
  // and the test would not finish.
  std::string forking;
  for (int row = 0; row < 200; ++row) forking += "<&80><&90>";
  EXPECT_GT(EstimateUgFrameTextWidth(forking, 1), 0);
}

TEST_F(ControlFrames, AFrameHangsFromItsAnchorInThePlaneOfItsView) {
  // The side matrix maps y and z to the plane, so this anchor is drawn at (10, 20) and its x of 7
  // becomes the depth checked below.
  const PmiPlace place{.anchor = {7, 10, 20}, .matrix = &side_, .display = {.layer = 5}};
  const PartObject& note = pmi_.AddAppendedText("4X", {.anchor = {7, 10, 30}, .matrix = &side_});
  const PartObject& frame =
      pmi_.AddFrame({.rows = {{.value = 0.1, .datums = &pmi_.AddDatumFrame({{pmi_.AddDatum("A")}})}},
                     .appended = &note,
                     .place = place});
  const Ref<st_symbol> symbol = Convert({frame});

  EXPECT_THAT(TextsOf(*symbol->text), IsSupersetOf({"j at 11,17", "0.1 at 16.79,17", "A at 24.47,17", "4X at 10,27"}));
  EXPECT_THAT(Ways(symbol->elements), IsSupersetOf({"10,16 10,20", "15.79,16 15.79,20", "27.37,16 27.37,20"}));
  for (const auto& text : symbol->text->collected_text) EXPECT_NEAR(text->position().z, 7, 1e-9);
  EXPECT_EQ(symbol->elements.at(0)->entity->header.layer, 5);
  // The plane is recorded as the negated index of the matrix object.
  EXPECT_EQ(symbol->header.material_id, -side_.index());
  EXPECT_FALSE(Part().sheet->view_transform);
}

TEST_F(ControlFrames, AFrameOfTwoRowsIsTwiceAsHigh) {
  const Ref<st_symbol> symbol = Convert({pmi_.AddFrame({.rows = {{.value = 0.1}, {.value = 0.2}}})});
  // The characteristic symbol is centred over both rows: the frame runs from 0 to -8, so its
  // baseline is -5, where a single row of height 4 would have -3. The divider starts at 5.5, to
  // the right of that symbol's compartment.
  EXPECT_THAT(TextsOf(*symbol->text), IsSupersetOf({"j at 1,-5", "0.1 at 6.5,-3", "0.2 at 6.5,-7"}));
  EXPECT_THAT(Ways(symbol->elements), IsSupersetOf({"0,-4 0,0", "0,-8 0,-4", "5.5,-4 12.75,-4"}));
}

TEST_F(ControlFrames, ARadialDimensionKeepsTheLeadersThatCameBefore) {
  // The second dimension is anchored at depth 4, yet its text must end up at z = 0.
  const Ref<st_symbol> symbol =
      Convert({AddDimension("TOL_FEAT_DIM_diam", 0), AddDimension("TOL_FEAT_DIM_cyl", 30, 4)});
  EXPECT_THAT(TextsOf(*symbol->text), ElementsAre("12 at 10,0", "H7 at 20,0", "12 at 10,30", "H7 at 20,30"));
  EXPECT_THAT(Ways(symbol->leaders), ElementsAre("0,0 2,0 9,0", "0,30 2,30 9,30"));
  EXPECT_NEAR(symbol->text->collected_text.back()->position().z, 0, 1e-9);
}

TEST_F(ControlFrames, ALinearDimensionIsDrawnWithPlainLines) {
  const Ref<st_symbol> symbol = Convert({AddDimension("TOL_FEAT_DIM_horiz", 0)});
  EXPECT_THAT(TextsOf(*symbol->text), ElementsAre("H7 at 20,0", "12 at 10,0"));
  // No leader is made here: the line is followed by the three sides of a triangle, 2 long and 0.54
  // to either side.
  EXPECT_THAT(Ways(symbol->elements), ElementsAre("0,0 9,0", "0,0 2,0.54", "0,0 2,-0.54", "2,-0.54 2,0.54"));
  EXPECT_EQ(symbol->header.colour, GetColourIndex(kRed));
  EXPECT_FALSE(ConvertUgTolFeatureAnnotation(-1, *symbol));
}

TEST(SymbolMerging, MovesEachPieceOnce) {
  const Ref<st_symbol> source = st_new_symbol();
  Ref<st_symbol> target;
  MergeIntoSymbolEntity(target, nullptr);
  EXPECT_FALSE(target);
  MergeIntoSymbolEntity(target, source);
  EXPECT_FALSE(target->text);

  source->elements.push_back(st_new_tagged_select());
  source->leaders.push_back(MakeRecord<st_leader_terminator>());
  source->text = st_new_composite_text();
  source->text->collected_text.push_back(MakeRecord<st_text_occurrence>());
  // Once merged, the source has nothing left to give, so the second round adds nothing. The target
  // exists by now, and merging it into itself must not double its pieces.
  for (const Ref<st_symbol>& merged : {source, source, target}) MergeIntoSymbolEntity(target, merged);
  EXPECT_THAT(std::tie(target->elements, target->leaders, target->text->collected_text),
              FieldsAre(SizeIs(1), SizeIs(1), SizeIs(1)));
}

}  // namespace
}  // namespace ostrel::test
