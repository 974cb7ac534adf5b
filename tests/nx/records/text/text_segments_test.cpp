// The control codes of drafting texts.
#include "nx/records/text/text_segments.h"

#include <gmock/gmock.h>

#include "nx/partfile/part_context.h"
#include "nx/records/text/code_pairs.h"
#include "util/number_text.h"

namespace ostrel::test {
namespace {

// The segments with a '|' behind each. A symbol stands in braces, and what codes have set follows the text.
std::string Parsed(std::string_view text) {
  std::string out;
  for (const UgTextSegment& segment : ParseUgText(text)) {
    // The notes follow in the order of this array, whatever the order of the codes in the text, so
    // an expected string has to list them that way.
    out += segment.fontCode == 0 ? segment.text : "{" + segment.text + "}";
    const std::pair<bool, std::string> notes[] = {{segment.iSet, "slant" + GeneralText(segment.iValue)},
                                                  {segment.sizeSet, "size" + GeneralText(segment.sizeFactor)},
                                                  {segment.bSet, "room" + GeneralText(segment.bOffset)},
                                                  {segment.IsStacked(), "stack" + GeneralText(segment.stackScale, 2)},
                                                  {segment.underline, "under"},
                                                  {segment.aFlag, "over"},
                                                  {segment.hFlag, "high"},
                                                  {segment.lFlag, "low"},
                                                  {segment.frameStart, "start"},
                                                  {segment.frameSeparator, "frame"},
                                                  {segment.frameMode == UgFrameMode::Padding, "side"},
                                                  {segment.frameMode == UgFrameMode::Close, "end"},
                                                  {segment.newLine, "break"},
                                                  {segment.symbolRef == UgSymbolRef::Datum, "datum"},
                                                  {segment.symbolRef == UgSymbolRef::UserSymbol, "user"}};
    for (const auto& [set, note] : notes) out += set ? ":" + note : "";
    out += '|';
  }
  return out;
}

class TextSegments : public testing::Test {
 protected:
  void ExpectParses(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
    for (const auto& [text, expected] : cases) {
      // Some codes stay open from one parsed text to the next, as the underline does further down,
      // so without this a case would depend on the one before it.
      ResetUgCodePairs();
      EXPECT_EQ(Parsed(text), expected) << text;
    }
  }

  ScopedUgPartContext part_;
};

// An empty text still gives one empty segment, while a text that is nothing but <D1.5> gives none.
// A single $ at the end of a text is dropped.
TEST_F(TextSegments, CodesAndEscapesGiveSymbols) {
  ExpectParses({{"", "|"},
                {"x<&1>y", "x|{u}|y|"},
                {"<&10><&15><&14><&16><&21>", "{j}|{t}| M | ST |"},
                {"<O>5<$t>1<$s>", "{n}|5|{`}|1|{~}|"},
                {"<#D><#Z>2<#A>3<M>", "{x}|2|X|3|{m}|"},
                {"$$$2$h$3$<a$", "$|f|{f}|<|a|"},
                {"$a$z$0$8$-", "{c}|{p}|{n}|{z}|{-}|"},
                {"<%PLINE><%C_DATUM><%Weld>", "{q}|C_DATUM:datum|<%Weld>:user|"},
                {"<F2><K50>V<Date>T<K><F>", "V|T|"},
                {"<D1.5>", ""}});
}

TEST_F(TextSegments, WhatIsNoCodeStaysText) {
  ExpectParses(
      {{"a < b > c", "a < b > c|"}, {"<*KEYWORD x>", "<*KEYWORD x>|"}, {"keep<C1.5 this<O>", "keep<C1.5 this|{n}|"}});
}

// <C1.0> sets a size of 1 and so leaves its note, whereas a bare <I> clears the slant. The two
// offsets of <B1><b2> add up: 1 + 2 = 3.
TEST_F(TextSegments, StylesHoldUpToTheirClosingCode) {
  ExpectParses({{"<C1.5>A<O>B<C1.0>C", "A:size1.5|{n}:size1.5|B:size1.5|C:size1|"},
                {"a<I15>b<O><I>c", "a|b:slant15|{n}:slant15|c|"},
                {"<U>a<O>b<U>c", "a:under|{n}:under|b:under|c|"},
                {"<A>a<A>b<H>2<H><L>i<L>", "a:over|b|2:high|i:low|"},
                {"<B1><b2>a", "a:room3|"}});
}

// Only the first segment of a stack carries its scale. A code inside a stack stays raw text: <&1>
// gives {u} elsewhere and remains <&1> here.
TEST_F(TextSegments, StacksKeepTheirInnerCodes) {
  ExpectParses({{"<T+0.05!-0.02>", "+0.05:stack1|-0.02|"},
                {"<R1!2!3><Q1!4>", "1:stack0.67|2|3|1:stack0.75|4|"},
                {"ab<V<&1>!x>", "ab|<&1>:stack1|x|"},
                {"<T>", ":stack1|"}});
}

// In a frame opened by <&60> the new row gets a blank compartment between two sides before B; in
// one opened by <&70> it gets only the break.
TEST_F(TextSegments, AFurtherRowOfAFrameStartsWithAnEmptyCompartment) {
  ExpectParses({{"<&70>A<&80>B<&90>", ":frame|A|:break|B|:end|"},
                {"<&60>A<&80>B<&90><&80>", ":start|A|:break|{ }:side|{ }|{ }:side|B|:end|:break|"}});
}

TEST_F(TextSegments, OnlyTheFirstUnderlineRunsOnIntoOtherTexts) {
  // No reset stands between these calls, since the count carried across them is what is tested.
  // The first text leaves it at 1 and b is underlined; two more codes make it 3, and though that
  // is odd as well, b is plain.
  ParseUgText("<U>a");
  EXPECT_EQ(Parsed("b"), "b:under|");
  ParseUgText("<U><U>");
  EXPECT_EQ(GetUgUnderlineCount(), 3);
  EXPECT_EQ(Parsed("b"), "b|");
}

TEST_F(TextSegments, ValueCodesCutAnExpressionToTheirDecimals) {
  part_->expression_table = {{.value = 3.14159, .name = "p1"}};
  // Decimals past those of the value are filled with zeros, a missing or negative count gives none
  // but keeps the point, and an unknown name counts as 0.
  ExpectParses({{"<X.2@p1>", "3.14|"},
                {"<X0.8@p1>", "3.14159000|"},
                {"<X@p1>", "3.|"},
                {"<X.-5@p1>", "3.|"},
                {"<X.1@p2>", "0.0|"},
                {"a<X.2>", "a|"}});
  // The count of decimals is capped at 100, which with the "3." in front makes 102 characters.
  EXPECT_EQ(ExpandUgValueCode("<X.2000000000@p1>").size(), 102u);
}

TEST_F(TextSegments, HugeTextsTakeLinearTime) {
  constexpr size_t kRepeats = 50'000;
  std::string sized;
  std::string unclosed;
  for (size_t i = 0; i < kRepeats; ++i) {
    sized += "a<C>";
    // With no '>' in these 100,000 characters, a search that ran to the end from each '<' would
    // take quadratic time.
    unclosed += "<C";
  }
  EXPECT_EQ(ParseUgText("<C2>" + sized).size(), kRepeats);
  EXPECT_EQ(ParseUgText(unclosed).at(0).text, unclosed);
}

}  // namespace
}  // namespace ostrel::test
