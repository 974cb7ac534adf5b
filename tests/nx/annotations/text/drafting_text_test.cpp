// The layout of the lines of a run, and what is drawn for its symbols and frames.
#include "nx/annotations/text/drafting_text.h"

#include "nx/annotations/text/datum_symbol.h"
#include "nx/annotations/text/text_frames.h"
#include "nx/annotations/text/text_lines.h"
#include "nx/annotations/text/text_measure.h"
#include "nx/partfile/part_context.h"
#include "nx/records/object_record.h"
#include "nx/records/text/code_pairs.h"
#include "support/runtime_scopes.h"
#include "text_fixture.h"

namespace ostrel::test {
namespace {

using Lines = std::vector<std::string>;

// Lay converts lines with `run_` and returns their pieces, while Frames also draws the lines
// around them. Tests change `run_` between calls, and such changes stay until the test ends.
class DraftingText : public testing::Test {
 protected:
  // The pieces of the lines, laid out as `run_` says.
  Lines Lay(const Lines& lines, const std::vector<double>& spacing = {}) {
    // Codes left open by an earlier call would otherwise act on these lines. The text is made anew
    // as well, but `symbols_` keeps growing, so a test that compares it takes its contents out
    // first.
    ResetUgCodePairs();
    text_ = st_new_composite_text();
    ConvertUgDraftingText(lines, run_, *text_, &symbols_, spacing);
    return Pieces(*text_);
  }

  Lines Frames(const std::string& line) {
    // The frames are worked out from the placed pieces, so the text has to be laid out first and
    // with the same run. No set and an empty set both come back as no lines.
    Lay({line});
    UgObjectRecord record;
    record.textRuns = {run_};
    const Ref<st_geometric_set> set = ConvertUgAnnotationTextFrames(record, *text_, symbols_);
    return set ? Drawn(set->elements) : Lines();
  }

  static Lines Prepared(Lines lines) {
    ResetUgCodePairs();
    PrepareUgTextLines(lines);
    return lines;
  }

  ScopedConfig config_;
  ScopedUgPartContext part_;
  // Without a width, each cell is as wide as it is high.
  UgTextRun run_{.height = 2, .factor1 = 1, .factor2 = 1, .factor3 = 1, .spacing = 2};
  Ref<st_composite_text> text_;
  OutputEntityList symbols_;
};

// ABCD fills the width of 4, which makes a character 1 wide. E then has 3 to spare, so it starts
// at 1.5 when centred and at 3 when right-justified.
TEST_F(DraftingText, TheWidestLineFillsTheRunAndTheOthersAreJustified) {
  run_.width = 4;
  EXPECT_THAT(Lay({"ABCD", "E"}), ElementsAre("ABCD 0,0 4x2", "E 0,-3 1x2"));
  run_.justification = UgTextRun::kJustifyCentre;
  EXPECT_THAT(Lay({"ABCD", "E"}), ElementsAre("ABCD 0,0 4x2", "E 1.5,-3 1x2"));
  run_.justification = UgTextRun::kJustifyRight;
  run_.angle = kPi / 2;
  // The spacing of 7 given for the second line replaces the usual step of 3. Turned by a quarter,
  // the step runs along x and the shift of 3 along y.
  EXPECT_THAT(Lay({"ABCD", "E"}, {0, 7}), ElementsAre("ABCD 0,0 4x2", "E 7,3 1x2"));
}

TEST_F(DraftingText, LinesThatShowNothingNeitherShowNorSqueeze) {
  run_.x = 500;
  run_.width = 8;
  // AB gets the whole width of 8, as the codes above it do not count as characters. The three
  // lines still take up their room, so AB lies three steps of 3 down.
  EXPECT_THAT(Lay({"", "<C1.0>", "<U><U>", "AB"}), ElementsAre("AB 500,-9 8x2"));
  // An unknown code is drawn as it stands, with six cells of 2, and is not fitted to the width of
  // 8.
  EXPECT_THAT(Lay({"<Date>"}), ElementsAre("<Date> 500,0 12x2"));
  EXPECT_THAT(Lay({"<Fblock>", "\rA", "\x03"}), IsEmpty());
}

TEST_F(DraftingText, ACellIsACharacterAndSymbolsHaveTheirOwnWidths) {
  // Widths follow characters and not bytes: the two Chinese characters take 4. The symbols that
  // follow take 2 and 6, and the two spaces move the last one on without a piece of their own.
  EXPECT_THAT(Lay({"图号<$s><&15>AB  <O>"}),
              ElementsAre("图号 0,0 4x2", "~ 4,0 2x2", "t 6,0 6x2", "AB 12,0 4x2", "n 20.25,0 4x2"));
  EXPECT_EQ(text_->collected_text[1]->item.font_number, kUgDraftingSymbolFont);
  // A symbol counts as one character, so the longer line has 3.
  EXPECT_EQ(GetUgTextMaxLineLength("<&1>AB\nCD", 2), 3u);
}

TEST_F(DraftingText, CodesSizeShiftAndSlantTheirPieces) {
  // C2 doubles the size until C1.0 sets it back. H and L halve it, H raising the piece by 1 and L
  // lowering it by 1, and the second H or L ends the effect.
  EXPECT_THAT(Lay({"<C2>A<C1.0>B<H>2<H><L>i<L>"}), ElementsAre("A 0,0 4x4", "B 4,0 2x2", "2 6,1 1x1", "i 7,-1 1x1"));
  EXPECT_THAT(Lay({"<B1>AB<B2>C"}), ElementsAre("AB 2,0 8x2", "C 14,0 2x2"));
  // A newline and the code 80 both start a new line inside one string, and the newline at the end
  // adds none.
  EXPECT_THAT(Lay({"A\nB<&80>C\n"}), ElementsAre("A 0,0 2x2", "B 0,-4 2x2", "C 0,-8 2x2"));
  run_.layoutWord = UgTextRun::kVerticalLayout;
  Lay({"<I15>A<I>"});
  // The slant is measured from the baseline, so 15 degrees off the upright gives 75.
  EXPECT_NEAR(text_->collected_text[0]->style.box_slant_angle, DegreesToRadians(75), 1e-12);
  EXPECT_EQ(text_->collected_text[0]->item.placement.ref_direction, kUnitY);
}

TEST_F(DraftingText, StackedPiecesStandAboveEachOther) {
  // The text after a stack starts behind its wider part, here the lower one with four characters
  // and a width of 8.
  EXPECT_THAT(Lay({"<T+1!-0.2>x"}), ElementsAre("+1 0,2 4x2", "-0.2 0,-2 8x2", "x 8,0 2x2"));
  // The bracket that ends the inner symbol must not end the stack. Without an exclamation mark
  // there is just an upper part.
  EXPECT_THAT(Lay({"<T<$t>1>"}), ElementsAre("` 0,2 2x2", "1 2,2 2x2"));
  // The bar is as wide as the wider number, 4, and the narrower one is centred over it at 1.
  EXPECT_THAT(Frames("<V1!16>"), ElementsAre("0,1 4,1"));
  EXPECT_THAT(Pieces(*text_), ElementsAre("1 1,2 2x2", "16 0,-2 4x2"));
  EXPECT_THAT(Frames("<Q1!2>"), ElementsAre("3,1.9 1.5,-0.1"));
  EXPECT_THAT(Pieces(*text_), ElementsAre("1 0,0.4 1.5x1.5", "2 3,-0.4 1.5x1.5"));
}

// Only the last piece is compared, as its y shows how much room the line above was given. A frame
// needs room on both sides: it lies at -5 below a plain line and pushes a plain line below it down
// to -7.
TEST_F(DraftingText, TallLinesGetMoreRoom) {
  run_.spacing = 1.5;
  EXPECT_EQ(Lay({"<T1!2>", "A"}).back(), "A 0,-3.5 2x2");
  EXPECT_EQ(Lay({"A", "<&60>B<&90>"}).back(), "B 0,-5 2x2");
  EXPECT_EQ(Lay({"<&60>B<&90>", "A"}).back(), "A 0,-7 2x2");
  EXPECT_EQ(Lay({"<Z2>B", "A"}).back(), "A 0,-4 2x2");
}

TEST_F(DraftingText, MalformedLinesEndWithoutHarm) {
  std::string nested;
  // Builds 5000 stacks inside each other, which must not exhaust the call stack. The failure
  // message shows just the first 20 characters.
  for (int depth = 0; depth < 5000; ++depth) nested.insert(0, "<T").push_back('>');
  for (const std::string& line : Lines{"<&80>", "<&60><&90>", "<&90><&70>", "<T>", "<R!>", nested}) {
    EXPECT_THAT(Frames(line), IsEmpty()) << line.substr(0, 20);
  }
}

TEST_F(DraftingText, UnderlinesAndOverlinesSpanTheirPieces) {
  // The code switches on and off. The underline lies 0.25 below AB, C has no line, and the
  // overline lies 0.2 above the height of D.
  EXPECT_THAT(Frames("<U>AB<U>C<A>D<A>"), ElementsAre("0,-0.25 4,-0.25", "6,2.2 8,2.2"));
  EXPECT_THAT(Frames("plain"), IsEmpty());
}

TEST_F(DraftingText, AFrameHasSidesAndEdgesAroundEachCompartment) {
  // A compartment leaves 1 on each side of its text and around its height: the first holds a piece
  // of 4 and runs from 0 to 6, the second one of 6 and runs to 14.
  EXPECT_THAT(Frames("<&70><+><&2><+>0.1<+><&90>"),
              ElementsAre("0,-1 0,3", "1,-1 6,-1", "1,3 6,3", "0,-1 6,-1", "0,3 6,3", "6,-1 6,3", "7,-1 14,-1",
                          "7,3 14,3", "6,-1 14,-1", "6,3 14,3", "14,-1 14,3"));
  EXPECT_THAT(Pieces(*text_), ElementsAre("c 1,0 4x2", "0.1 7,0 6x2"));
}

TEST_F(DraftingText, TheRowsOfAFrameShareTheirFirstCompartment) {
  const Lines lines = Frames("<&60><+><&2><+>1<+><&80>2<+><&90>");
  EXPECT_THAT(lines, IsSupersetOf({"0,3 6,3", "0,-1 0,3", "0,-5 0,-1", "0,-5 6,-5", "6,-1 10,-1", "10,-5 10,-1"}));
  // The line between the rows must stop at the shared compartment. Its text is centred over both
  // rows, from 3 down to -5, and so lies at -2.
  EXPECT_THAT(lines, testing::Not(testing::Contains("0,-1 6,-1")));
  EXPECT_THAT(Pieces(*text_), ElementsAre("c 1,-2 4x2", "1 7,0 2x2", "2 7,-4 2x2"));
}

TEST_F(DraftingText, SymbolsThatNoFontHasAreDrawn) {
  EXPECT_THAT(Lay({"<&F>"}), ElementsAre("F 1,0 2.667x2"));
  // The strokes are taken out along with the comparison, so that the next symbol starts with an
  // empty list.
  EXPECT_THAT(Drawn(std::exchange(symbols_, {})), ElementsAre("2,1 r1.5"));

  EXPECT_THAT(Lay({"<#h>"}), IsEmpty());
  EXPECT_THAT(Drawn(std::exchange(symbols_, {})),
              AllOf(SizeIs(105), IsSupersetOf({"0,1 4,1", "1,0.5 1,1.5", "0.02,0.99 0.02,1.01"})));

  run_.angle = kPi / 2;
  EXPECT_THAT(Lay({"<&S>"}), ElementsAre("ST 0,1 4.667x2"));
  // The strokes turn with the run, not just the letters.
  EXPECT_THAT(Drawn(symbols_), AllOf(SizeIs(6), testing::Contains("-1,0.5 -2.5,1.667")));
}

TEST_F(DraftingText, ALaterRunLeavesTheEarlierPiecesAlone) {
  const Lines first = Lay({"<O>"});
  // Calls the conversion directly, because Lay would reset the codes and begin a new text.
  ConvertUgDraftingText(Lines{"5"}, run_, *text_, &symbols_);
  EXPECT_EQ(Pieces(*text_).front(), first.front());
}

TEST_F(DraftingText, ADatumSymbolPlacesTheTextAndKeepsOtherStrokes) {
  Lay({"<&E>"});
  run_.size = 5;
  EXPECT_THAT(Lay({"<%C_DATUM>"}), ElementsAre("C_DATUM 0,5.5 14x2"));
  EXPECT_THAT(Lay({"<%C_DATUM>", "A"}), ElementsAre("C_DATUM 0,1 14x2", "A 0,-2 2x2"));
  // The one entry is from the symbol laid out at the start. Neither datum line has removed it or
  // added to it.
  EXPECT_THAT(symbols_, SizeIs(1));
  EXPECT_THAT(Drawn(DrawUgDatumSymbol(run_).lines), AllOf(SizeIs(31), IsSupersetOf({"0,6 0,15", "3,18 -3,18"})));
}

TEST_F(DraftingText, PreparedLinesStandAlone) {
  // An underline that is open at the end of a line is closed and opened again on the next, so that
  // a line can be laid out without its neighbours. It ends in the third line, and F stays as it
  // is.
  EXPECT_THAT(Prepared({"A<U>B\r", "C", "D<U>E", "F"}), ElementsAre("A<U>B", "<U>C<U>", "<U>D<U>E", "F"));
  EXPECT_THAT(Prepared({"A<U>B", "C<U>D", "E"}), ElementsAre("A<U>B", "<U>C<U>D", "E"));
  EXPECT_THAT(Prepared({"<A>x", "<U>y"}), ElementsAre("<A>x", "<U>y<A><U>"));
  // A second frame code inside an open frame is dropped, and the frame is opened again on the next
  // line. Blanks at the end shrink to one.
  EXPECT_THAT(Prepared({"<&70>a<&70>b", "x<&90>", "<C2>a<c>b", " ", "z  "}),
              ElementsAre("<&70>ab", "<&70>x<&90>", "<C2>a<C1.0>b", " ", "z "));
  // A line that is wholly valid UTF-8 stays as it is. The stray byte in the second line turns its
  // characters into single bytes, and the broken pairs in the third stay untouched.
  EXPECT_THAT(Prepared({"é 90°", "\xC3\xA9\xC2\xB0\xFF", "\xC3x\xC4"}),
              ElementsAre("é 90°", "\xE9\xB0\xFF", "\xC3x\xC4"));
}

}  // namespace
}  // namespace ostrel::test
