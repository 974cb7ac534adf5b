/*
 * Measures texts in character cells by taking codes apart until plain pieces remain. MeasureText
 * parses a text and calls itself on each segment, adding up the cells along a line and keeping the
 * longest; MeasurePlainText ends the recursion. The offset positions build on these counts and
 * turn cells into distances on the sheet.
 */
#include "nx/annotations/text/text_measure.h"

#include <algorithm>

#include "nx/annotations/text/user_symbols.h"
#include "platform/encoding.h"
#include "util/substrings.h"

namespace ostrel {
namespace {

size_t MeasurePlainText(std::string_view text, double height) {
  if (const std::optional<UgSymbolMeasure> symbol = MeasureUgUserSymbolText(text, height)) return symbol->cells;
  size_t longest = 0;
  for (size_t start = 0; start < text.size();) {
    // Without a further line feed, find gives npos, which min turns into the end of the text.
    // "ab\nabcd" gives 4.
    const size_t end = std::min(text.find('\n', start), text.size());
    longest = std::max(longest, CountUgTextCells(text.substr(start, end - start)));
    start = end + 1;
  }
  return longest;
}

size_t MeasureText(std::string_view text, double height, int depth) {
  // Past this depth any codes left are counted as characters, which bounds the recursion.
  if (depth > kDeepestUgCodeNesting) return MeasurePlainText(text, height);
  const UgTextSegmentList segments = ParseUgText(text);
  // A single segment equal to its text has no codes left to take apart; parsing it again would
  // never end.
  if (segments.empty() || (segments.size() == 1 && segments.front().text == text)) {
    return MeasurePlainText(text, height);
  }
  size_t longest = 0;
  size_t line = 0;
  for (const UgTextSegment& segment : segments) {
    line += MeasureText(segment.text, height, depth + 1);
    // Compared before the reset, so that a segment with a line feed still counts towards the line
    // it ends.
    longest = std::max(longest, line);
    if (Contains(segment.text, '\n')) line = 0;
  }
  return longest;
}

}  // namespace

size_t CountUgTextCells(std::string_view text) {
  size_t cells = 0;
  for (; !text.empty(); ++cells) {
    const std::optional<platform::Utf8Character> character = platform::ReadUtf8Character(text);
    // A byte that starts no valid character counts as one cell, so the loop moves on whatever the
    // text holds.
    text.remove_prefix(character ? character->length : 1);
  }
  return cells;
}

size_t GetUgTextMaxLineLength(std::string_view text, double height) { return MeasureText(text, height, 0); }

std::string ConvertUgNewlinesToCodes(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  return ReplaceAll(text, "\n", text_code::kLineBreak);
}

void TrimUgTextTrailingBlanks(std::string& text, double& width) {
  const size_t last = text.find_last_not_of(' ');
  // A text of blanks alone is left as it is, as is one without blanks at its end.
  if (last == std::string::npos || last + 1 == text.size()) return;
  const size_t cells = CountUgTextCells(text);
  // A carriage return just before the blanks goes with them. "AB" and two blanks at width 8 shrink
  // from 4 cells to 2, and so to width 4.
  text.resize(text[last] == '\r' ? last : last + 1);
  width *= static_cast<double>(CountUgTextCells(text)) / static_cast<double>(cells);
}

std::vector<Zel_Point3D> ComputeUgOffsetPositions(const UgTextSegmentList& segments, const Zel_Point3D& start,
                                                  const Zel_Vector3D& along, double height, double width_factor) {
  const double cell = height * width_factor;
  std::vector<Zel_Point3D> positions;
  // Segment i gives the start of segment i + 1, so the first one without an offset code after a
  // row of them still gets a place.
  for (size_t i = 0; i + 1 < segments.size() && segments[i].bSet; ++i) {
    if (i == 0) positions.push_back(start + along * (segments[0].bOffset * cell));
    const double cells = static_cast<double>(GetUgTextMaxLineLength(segments[i].text, height));
    // With height 2 and width factor 1, a text of 5 cells before an offset of 3 moves the start on
    // by (5 + 3) * 2 + 4 = 20.
    positions.push_back(positions.back() + along * ((cells + segments[i + 1].bOffset) * cell + 2 * height));
  }
  return positions;
}

double GetUgSymbolWidthFactor(const UgTextSegment& segment) {
  // An empty segment is treated as a blank and gets the default.
  switch (segment.text.empty() ? ' ' : segment.text.front()) {
    case 'o':  // square
    case '~':  // degree
    case '`':  // plus or minus
      return 1.0;
    case 't':  // total runout
    case drawn_symbol::kStatistical:
      return 3.0;
    case 'z':  // slope
      return 4.0;
    default:
      return 2.0;
  }
}

}  // namespace ostrel
