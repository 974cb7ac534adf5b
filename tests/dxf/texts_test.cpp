// Texts, their encoding, and the surface-texture symbols that are drawn in their place.
#include <tuple>

#include "dxf/annotations/text_encoding.h"
#include "dxf/writer_fixture.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using TextsTest = WriterTest;

// Each row gives the font, the raw text, the text expected and whether only MTEXT can carry it.
// The font decides what a character means: "n" becomes %%c under 1001, and under 1003 only as the
// first character, so "nn" gives "%%cn" and "Aa" stays. A code point above U+FFFF takes two
// escapes, a surrogate pair; bytes that are not valid UTF-8, such as a lone B0 or a sequence cut
// short, pass through unchanged.
TEST(TextEncodingTest, SymbolsBecomeControlCodesAndUtf8BecomesEscapes) {
  const std::tuple<int, std::string, std::string, bool> cases[] = {
      {0, "n $ 25", "n $ 25", false},
      {1001, "n25n", "%%c25%%c", false},
      {1002, "45$ #0.1", "45%%d %%p0.1", false},
      {1003, "nn", "%%cn", false},
      {1003, "~C", "%%dC", false},
      {1003, "`1", "%%p1", false},
      {1003, "a1", "{\\Fgdt;a}1", true},
      {1003, "^", "{\\Fgdt;k}", true},
      {1003, "Aa", "Aa", false},
      {1003, "   ", "", false},
      {1004, "R\xF9", "{\\fArial|b0|i0|c161|p32;\xD9}", true},
      {0, "\xE5\x9B\xBE 1\xC3\x97", "\\U+56FE 1\\U+00D7", false},
      {1001, "n\xCE\xBC", "%%c\\U+03BC", false},
      {0, "\xF0\x9F\x98\x80", "\\U+D83D\\U+DE00", false},
      {0, "20\xB0 \xC0\x80 \xE5\x9B", "20\xB0 \xC0\x80 \xE5\x9B", false},
  };
  for (const auto& [font, text, expected, needs_mtext] : cases) {
    const EncodedText encoded = EncodeDxfText(*TextRun(text, font));
    EXPECT_EQ(encoded.text, expected);
    EXPECT_EQ(encoded.needs_mtext, needs_mtext) << text;
  }
}

TEST_F(TextsTest, ARunIsFittedToItsWidth) {
  const Ref<st_text_occurrence> run = TextRun("A", 1102);
  // The baseline turns to 90 degrees, so the fit's second point lies 10 above the first, from (1,
  // 2) to (1, 12). Slant is measured from the baseline but group 51 from the upright: 90 - 75 =
  // 15.
  run->style.box_rotate_angle = kPi / 2;
  run->style.box_slant_angle = DegreesToRadians(75);
  EXPECT_EQ(WriteOne(Text({run})).From(62),
            "62=1 100=AcDbText 1=A 72=5 11=1.0 21=12.0 31=0.0 10=1.0 20=2.0 30=0.0 50=90.0 40=2.0 51=15.0 7=SIMPLEX "
            "100=AcDbText");

  // With no width there is nothing to fit to: group 72 goes, even with an alignment set, and group
  // 41 takes its factor from the second width.
  run->style.box_width = 0;
  run->item.alignment = 2;
  run->style.second_width = 0.8;
  const DxfRecord unfitted = WriteOne(Text({run}));
  EXPECT_FALSE(unfitted.Has(72));
  EXPECT_EQ(unfitted.Real(41), 0.8);
}

TEST_F(TextsTest, R12GetsPlainTextsAndDrawnSymbols) {
  // R12 has no MTEXT, so the character that otherwise needs a font switch becomes a Unicode escape
  // in a TEXT, and the symbol becomes a line and an arc on the text's layer.
  config_->dxf.version = 9;
  config_->attribute.hundaril = 1;
  const DxfRecords entities = Write({Look(Text({TextRun("\xF9", 1004), TextRun("^", 1003)}), 6)}).Entities();
  ASSERT_THAT(TypesOf(entities), ElementsAre("TEXT", "LINE", "ARC"));
  EXPECT_EQ(entities[0].From(1), "1=\\U+03A9 72=5 11=11.0 21=2.0 31=0.0 10=1.0 20=2.0 30=0.0 50=0.0 40=2.0 51=0.0");
  EXPECT_THAT(TextsOf(entities, 8), testing::Each("6"));
}

TEST_F(TextsTest, AMirroredRunIsBackwardsOrUpsideDown) {
  const Ref<st_composite_text> text = Text({TextRun("a"), TextRun("b"), TextRun("c")});
  // In group 71, 2 is backwards and 4 upside down. The plain flag acts like a mirror placement
  // along x; one along y gives 4.
  text->collected_text[0]->style.mirror_flag = true;
  text->collected_text[1]->style.mirror_placement = st_axis2_placement{.ref_direction = kUnitX};
  text->collected_text[2]->style.mirror_placement = st_axis2_placement{.ref_direction = kUnitY};
  EXPECT_THAT(TextsOf(Write({text}).Entities(), 71), ElementsAre("2", "2", "4"));
}

TEST_F(TextsTest, ABlankRunIsPassedOverAndALongOneIsWhole) {
  const std::string long_text(2000, 'x');
  // The blank run and the null one leave no entity, and the runs after them are still written.
  const DxfRecords entities =
      Write({Text({TextRun(long_text), TextRun("  "), nullptr, TextRun("j", 1003)})}).Entities();
  ASSERT_THAT(TypesOf(entities), ElementsAre("TEXT", "MTEXT"));
  EXPECT_EQ(entities[0].Text(1), long_text);
  // In an MTEXT, group 11 is the direction of the text, not a second point as in a fitted TEXT.
  EXPECT_EQ(entities[1].From(1), "1={\\Fgdt;j} 11=1.0 21=0.0 31=0.0 10=1.0 20=2.0 30=0.0 50=0.0 40=2.0 71=7 72=1");
}

TEST_F(TextsTest, TheAllMtextFormSetsOffWhatFollowsASymbol) {
  config_->attribute.hundaril = 1;
  const DxfRecords diameter = Write({Text({TextRun("2x"), TextRun("n", 1003), TextRun("5")})}).Entities();
  // Only the run after the symbol gains a leading space; the one before it stays as it is.
  ASSERT_THAT(TextsOf(diameter, 1), ElementsAre("2x", "%%c", " 5"));
  EXPECT_THAT(TextsOf(diameter, 41), ElementsAre("10.0", "1.3333333333", "10.0"));
  EXPECT_EQ(diameter[0].From(40), "40=2.0 71=7 72=1");
  EXPECT_THAT(TextsOf(Write({Text({TextRun("A"), TextRun("j", 1003)})}).Entities(), 41), ElementsAre("0.6", "0.6"));
  EXPECT_THAT(TypesOf(Write({Text({TextRun("Z", 35)})}).Drawn()), ElementsAre("MTEXT"));
  EXPECT_EQ(Write({Text({TextRun("E", 6)})}).Drawn("CIRCLE").size(), 1u);
}

TEST_F(TextsTest, ASurfaceTextureLetterIsDrawn) {
  const auto draw = [&](const char* letter) {
    const Ref<st_composite_text> text = Text({TextRun(letter), TextRun(" "), TextRun("3.2")});
    text->symbol_flag = true;
    // This replaces the whole style, so members not named here fall back to their defaults. At
    // height 1 and upright, the coordinates below read as multiples of the letter's height.
    text->collected_text[0]->style = {.box_height = 1, .box_slant_angle = kPi / 2};
    return Write({text});
  };
  const DxfFile full = draw("K");
  EXPECT_THAT(TypesOf(full.Entities()), ElementsAre("INSERT"));
  // The legs lean 30 degrees from the upright: tan 30 is 0.5774, so a leg 1 high ends at x =
  // 0.5774 and one 0.5 high at -0.2887. The tail adds 0.5.
  EXPECT_THAT(TextsOf(full.Drawn("VERTEX"), 10), ElementsAre("-0.2886751346", "0.0", "0.5773502692", "1.0773502692"));
  EXPECT_THAT(TextsOf(full.Drawn("CIRCLE"), 20), ElementsAre("1.0", "0.3556624327"));
  EXPECT_EQ(full.Drawn("CIRCLE").at(0).Text(40), "0.1443375673");
  EXPECT_THAT(TextsOf(full.Drawn("TEXT"), 1), ElementsAre("3.2"));
  EXPECT_THAT(TextsOf(draw("D").Drawn("VERTEX"), 20), ElementsAre("0.5", "0.5", "0.0", "1.0"));
  // A letter without a drawing here stays a text beside the value.
  EXPECT_THAT(TextsOf(draw("L").Drawn(), 1), ElementsAre("L", "3.2"));
}

}  // namespace
}  // namespace ostrel::test
