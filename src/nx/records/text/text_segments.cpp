/*
 * Cuts a drafting text into runs of characters that each carry a font and a style. ParseUgText
 * hands a text with possible codes to SplitUgTextIntoSegments, which pairs the brackets and then
 * feeds literals, escapes and codes to a SegmentBuilder in order. The builder keeps one pending
 * segment: codes set values on it, and a text or symbol completes it and starts a fresh one.
 * Underlines and pair counts live in the current part, so the result depends on the texts parsed
 * before.
 */
#include "nx/records/text/text_segments.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/text/code_pairs.h"
#include "util/number_text.h"
#include "util/substrings.h"
#include "util/text.h"

namespace ostrel {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// What may follow the '<' of a code. Before any other character a '<' is text.
constexpr std::string_view kCodeLetters = "&+DIiUAOMESP#()J$RQVTFfCcBbGWHLZ%XozK\x11";

// The start of a code, behind its '<', and the character of the symbol font that it gives.
struct SymbolCode {
  std::string_view start;
  char symbol;
};

// The first row that the code begins with wins. A '>' in a row demands the whole code: without it,
// "&1" would also catch "<&10>".
constexpr SymbolCode kSymbolCodes[] = {
    {"O", 'n'},  // diameter
    {"o", 'n'},
    {"M", 'm'},  // maximum material
    {"S", 's'},  // regardless of feature size
    {"P", 'p'},  // projected tolerance zone
    {"E", drawn_symbol::kLeastMaterial},
    {"J", '^'},
    {"(", '('},
    {")", ')'},
    {"\x11", 'o'},
    {"#F", 'o'},  // square
    {"#G", 'z'},  // slope
    {"#D", 'x'},  // depth
    {"#E", 'y'},  // taper
    {"#C", 'w'},  // countersink
    {"#B", 'v'},  // counterbore
    {"#h", drawn_symbol::kBetween},
    {"$t", '`'},  // plus or minus
    {"$s", '~'},  // degree
    {"$e", '^'},
    {"%CLINE>", 'q'},
    {"%PLINE>", 'q'},
    {"&F>", drawn_symbol::kFreeState},
    {"&S>", drawn_symbol::kStatistical},
    {"&s>", drawn_symbol::kStatistical},
    {"&T>", drawn_symbol::kTangentPlane},
    {"&E>", drawn_symbol::kEnvelope},
    {"&1>", 'u'},  // straightness
    {"&2>", 'c'},  // flatness
    {"&3>", 'e'},  // circularity
    {"&4>", 'g'},  // cylindricity
    {"&5>", 'k'},  // profile of a line
    {"&6>", 'd'},  // profile of a surface
    {"&7>", 'a'},  // angularity
    {"&8>", 'b'},  // perpendicularity
    {"&9>", 'f'},  // parallelism
    {"&10", 'j'},  // position
    {"&11", 'r'},  // concentricity
    {"&12", 'i'},  // symmetry
    {"&13", 'h'},  // circular runout
    {"&15", 't'},  // total runout
};

// The cross of "10 X 20", for which the symbol font has no character.
constexpr std::string_view kTimesCode = "<#A>";

// Codes that give a letter with a blank on either side: "<&16>" becomes " M ".
constexpr SymbolCode kPaddedLetterCodes[] = {{"&16", 'M'}, {"&17", 'L'}, {"&20", 'F'}, {"&22", 'T'}};

// The characters that may follow a dollar sign, each above what it gives.
constexpr std::string_view kSymbolEscapes = "abcdefghijklmnopqrstuvwxz0578_-";
// Paired with kSymbolEscapes by index: 's' stands at 18 there, and index 18 here is '~'. A
// character added to one string needs its partner at the same place in the other.
constexpr std::string_view kEscapeSymbols = "c-eg^djfbahrijmpsn~`qwxvpnqqz_-";
constexpr std::string_view kPlainEscapes = "y126$<>";
constexpr std::string_view kEscapeLetter = "CyfH$<>";
static_assert(kSymbolEscapes.size() == kEscapeSymbols.size() && kPlainEscapes.size() == kEscapeLetter.size());

std::optional<char> FindSymbol(std::span<const SymbolCode> table, std::string_view code) {
  const auto row =
      std::ranges::find_if(table, [code](const SymbolCode& entry) { return code.substr(1).starts_with(entry.start); });
  return row == table.end() ? std::nullopt : std::optional(row->symbol);
}

// For each '<' of a text, the position of the '>' that closes it. Codes nest.
std::vector<size_t> FindCodeEnds(std::string_view text) {
  // In "<T<O>>" the '<' at 0 ends at 5 and the one at 2 ends at 4. A '<' that is never closed
  // keeps kNowhere and is later read as text; a stray '>' is ignored.
  std::vector<size_t> ends(text.size(), kNowhere);
  std::vector<size_t> open;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<') open.push_back(at);
    if (text[at] == '>' && !open.empty()) {
      ends[open.back()] = at;
      open.pop_back();
    }
  }
  return ends;
}

// Codes set their values on the segment that the next text or symbol fills.
class SegmentBuilder {
 public:
  void AddText(std::string_view text, int32_t font = 0) {
    next_.text = text;
    next_.fontCode = font;
    // The size before the push is the index that this segment is about to get.
    if (next_.iSet) last_slanted_ = segments_.size();
    if (next_.sizeSet) last_sized_ = segments_.size();
    // The exchange leaves a default segment behind, so no value leaks into the following text.
    segments_.push_back(std::exchange(next_, {}));
  }

  void AddTextBeforeCode(std::string_view text) {
    // Nothing is pushed between adjacent codes, so their values gather on the same pending
    // segment.
    if (text.empty()) return;
    ApplyUgOpenUnderline(next_);
    AddText(text);
  }

  // The two escape sets share no character, so at most one segment is added. A character in
  // neither set gives nothing.
  void AddEscape(char escape) {
    if (const size_t at = kSymbolEscapes.find(escape); at != kNowhere) AddSymbol(kEscapeSymbols[at]);
    if (const size_t at = kPlainEscapes.find(escape); at != kNowhere) AddText(kEscapeLetter.substr(at, 1));
  }

  void AddCode(std::string_view code) {
    const char letter = code[1];
    if (letter == 'X') AddValue(code);
    if (letter == '%') AddSymbolReference(code);
    // Must run before ApplyLetter: it reaches back over finished segments and may put the old size
    // on the pending one, which a new parameter then overrides.
    if (TrackUgCodePair(code)) ExtendStyle(ToUpper(letter));
    ApplyUgOpenUnderline(next_);
    if (letter == '%') return;
    if (const std::optional<char> symbol = FindSymbol(kSymbolCodes, code)) return AddSymbol(*symbol);
    if (code == kTimesCode) return AddText("X");
    if (letter == '&') return AddFrameCode(code);
    // Strips the opening bracket, the letter and the closing bracket: "<C1.5>" has six characters
    // and leaves the three of "1.5".
    ApplyLetter(letter, code.substr(2, code.size() - 3));
  }

  UgTextSegmentList Finish() { return std::move(segments_); }

 private:
  void AddSymbol(char symbol) { AddText({&symbol, 1}, kUgDraftingSymbolFont); }

  void AddValue(std::string_view code) {
    if (const std::string value = ExpandUgValueCode(code); !value.empty()) AddText(value);
  }

  void AddSymbolReference(std::string_view code) {
    if (const std::optional<char> symbol = FindSymbol(kSymbolCodes, code)) return AddSymbol(*symbol);
    const bool datum = GetUgUserSymbolName(code) == kUgDatumSymbolText;
    next_.symbolRef = datum ? UgSymbolRef::Datum : UgSymbolRef::UserSymbol;
    // A user symbol keeps its whole code as text, brackets included, while a datum keeps just its
    // name.
    AddText(datum ? kUgDatumSymbolText : code);
  }

  // A slant or a size has landed on one segment only, and holds for all up to the next code of its letter.
  void ExtendStyle(char letter) {
    if (letter == 'I' && last_slanted_) {
      // In "<I20>a<O>b<I>c" only "a" gets the slant at first. The closing code spreads 20 over
      // "a", the symbol and "b", and "c" stays upright.
      const double slant = segments_[*last_slanted_].iValue;
      for (UgTextSegment& segment : std::span(segments_).subspan(*last_slanted_)) {
        segment.iSet = true;
        segment.iValue = slant;
      }
      last_slanted_.reset();
    }
    if (letter == 'C' && last_sized_) {
      // Unlike a slant, a size also runs on to the pending segment: after "<C2>a<C>b" both letters
      // have factor 2, while "<C2>a<C1>b" gives "b" factor 1.
      next_.sizeSet = true;
      next_.sizeFactor = segments_[*last_sized_].sizeFactor;
      for (UgTextSegment& segment : std::span(segments_).subspan(*last_sized_)) {
        segment.sizeSet = true;
        segment.sizeFactor = next_.sizeFactor;
      }
      last_sized_ = segments_.size() - 1;
    }
  }

  void ApplyLetter(char letter, std::string_view parameter) {
    const double value = ReadLeadingReal(parameter).value;
    switch (letter) {
      case 'I':
      case 'i':
        // Any slant code closes an open slant, even one with a parameter.
        slant_open_ = !slant_open_ && !parameter.empty();
        if (slant_open_) std::tie(next_.iSet, next_.iValue) = std::pair(true, value);
        return;
      case 'C':
      case 'c':
        if (!parameter.empty()) std::tie(next_.sizeSet, next_.sizeFactor) = std::pair(true, value);
        return;
      case 'B':
      case 'b':
        // Offsets add up on the same pending segment: "<B1><B2>" gives 3.
        if (!parameter.empty()) std::tie(next_.bSet, next_.bOffset) = std::pair(true, next_.bOffset + value);
        return;
      case 'U':
        return Toggle(line_style_open_, next_.underline);
      case 'H':
        return Toggle(line_style_open_, next_.hFlag);
      case 'L':
        return Toggle(line_style_open_, next_.lFlag);
      case 'A':
        return Toggle(overline_open_, next_.aFlag);
      case 'R':
        return AddStack(next_.stackR, 2.0 / 3.0, parameter);
      case 'Q':
        return AddStack(next_.stackQ, 0.75, parameter);
      case 'V':
        return AddStack(next_.stackV, 1.0, parameter);
      case 'T':
        return AddStack(next_.stackT, 1.0, parameter);
      case '+':
        return AddPadding();
      default:
        return;  // Fonts, line spacing and the like.
    }
  }

  // Opening marks the pending segment; closing clears only the state and leaves the flags of the
  // segment alone.
  static void Toggle(bool& open, bool& flag) {
    open = !open;
    if (open) flag = true;
  }

  // `flag` must be a member of `next_`, so that the first piece carries it together with the
  // scale. AddText then resets `next_`, and later pieces have neither.
  void AddStack(bool& flag, double scale, std::string_view pieces) {
    flag = true;
    next_.stackScale = scale;
    // Read before the loop, because the first AddText clears the flag.
    const bool tolerance = next_.stackT;
    // "+0.1!-0.2" gives "+0.1" and "-0.2". The `<=` lets an empty parameter, or one that ends in
    // '!', still give an empty piece.
    for (size_t start = 0; start <= pieces.size();) {
      const size_t end = std::min(pieces.find('!', start), pieces.size());
      std::string piece(pieces.substr(start, end - start));
      if (tolerance && piece.starts_with('>')) piece.front() = ' ';
      AddText(piece);
      start = end + 1;
    }
  }

  void AddPadding() {
    next_.frameMode = UgFrameMode::Padding;
    AddSymbol(' ');
  }

  // `flag` has to belong to `next_`, which AddText pushes with an empty text.
  void AddMarker(UgFrameMode mode, bool& flag) {
    flag = true;
    next_.frameMode = mode;
    AddText("");
  }

  void AddLineBreak() {
    next_.newLine = true;
    next_.stackScale = 1.0;
    AddMarker(UgFrameMode::None, next_.lineEnd);
    // Inside a frame a break gives four segments: the marker, a padding, the separator and another
    // padding.
    if (!frame_open_) return;
    // A further row of a frame begins with an empty compartment below the shared symbol.
    AddPadding();
    AddText(" ", kUgFrameSeparatorFont);
    AddPadding();
  }

  // Only the two digits count.
  void AddFrameCode(std::string_view code) {
    const auto is = [code](std::string_view other) { return code.starts_with(other.substr(0, 4)); };
    // A code that matches no branch adds no segment, and the pending values wait for the next
    // text.
    if (const std::optional<char> letter = FindSymbol(kPaddedLetterCodes, code)) {
      next_.paddedWord = true;
      AddText(std::string{' ', *letter, ' '});
    } else if (is("<&21>")) {
      next_.stMarker = true;
      AddText(" ST ");
    } else if (is(text_code::kFrameStart)) {
      frame_open_ = true;
      AddMarker(UgFrameMode::Open, next_.frameStart);
    } else if (is(text_code::kFrameSeparator)) {
      AddMarker(UgFrameMode::Open, next_.frameSeparator);
    } else if (is(text_code::kLineBreak)) {
      AddLineBreak();
    } else if (is(text_code::kFrameEnd)) {
      frame_open_ = false;
      // Shares `lineEnd` with a line break; the Close mode and the unset `newLine` tell the two
      // apart.
      AddMarker(UgFrameMode::Close, next_.lineEnd);
    }
  }

  UgTextSegmentList segments_;
  // The pending segment. Values still on it when the text ends are dropped, so "<C2>" alone gives
  // an empty list.
  UgTextSegment next_;
  // An index, since growing the list may move its segments. It is empty when no slant waits to be
  // extended.
  std::optional<size_t> last_slanted_;
  std::optional<size_t> last_sized_;
  bool slant_open_ = false;
  bool line_style_open_ = false;  // underline, superscript and subscript share it
  bool overline_open_ = false;
  bool frame_open_ = false;
};

UgTextSegmentList SplitUgTextIntoSegments(std::string_view text) {
  const std::vector<size_t> code_ends = FindCodeEnds(text);
  SegmentBuilder builder;
  size_t literal = 0;
  for (size_t at = 0; at < text.size();) {
    const bool escape = text[at] == '$';
    // The order of the tests matters: a '<' that has an end is followed by at least one character,
    // so reading `at + 1` stays inside the text.
    if (!escape && (code_ends[at] == kNowhere || !Contains(kCodeLetters, text[at + 1]))) {
      ++at;
      continue;
    }
    builder.AddTextBeforeCode(text.substr(literal, at - literal));
    // A '$' at the very end gives a code of one character, which is dropped without a segment.
    const std::string_view code = text.substr(at, escape ? 2 : code_ends[at] + 1 - at);
    if (!escape) builder.AddCode(code);
    if (escape && code.size() == 2) builder.AddEscape(code[1]);
    // Moves past the whole code, so codes nested in it are not parsed on their own: "<T<O>1!2>"
    // gives the pieces "<O>1" and "2".
    literal = at += code.size();
  }
  if (literal < text.size()) builder.AddText(text.substr(literal));
  return builder.Finish();
}

}  // namespace

UgTextSegmentList ParseUgText(std::string_view text) {
  // A wide test: a text with only '!' or '&' also goes through the splitter, which returns it as a
  // literal.
  if (text.find_first_of("<!>$&") != kNowhere) return SplitUgTextIntoSegments(text);
  UgTextSegmentList segments(1);
  segments.front().text = text;
  ApplyUgOpenUnderline(segments.front());
  return segments;
}

std::optional<std::string_view> GetUgUserSymbolName(std::string_view text) {
  if (!text.starts_with(text_code::kUserSymbolStart) || !text.ends_with('>')) return std::nullopt;
  // Drops the two leading characters and the last one; "<%>" gives an empty name.
  return text.substr(2, text.size() - 3);
}

std::string ExpandUgValueCode(std::string_view code) {
  constexpr int kMostValueDecimals = 100;
  const size_t at = code.find('@');
  if (at == kNowhere) return {};
  const size_t point = code.find('.');
  // Without a '.', or with one only behind the '@', there are no decimals. "<X.2@len>" has the
  // point at 2 and the '@' at 4, which leaves "2" as the count and "len" as the name.
  const int decimals = point < at ? ReadLeadingInt(code.substr(point + 1, at - point - 1)).value : 0;
  const std::string_view name = code.substr(at + 1, code.find('>', at) - at - 1);
  const UgExpression* expression = FindUgExpression(CurrentPart(), name);

  // An unknown expression shows as zero.
  std::string value = FixedText(expression ? expression->value : 0.0);
  if (const size_t stop = value.find('.'); stop != kNowhere) {
    // Cuts without rounding and fills up with zeros: "12.3789" with 2 decimals becomes "12.37".
    // With 0 decimals the point itself stays, as in "12.".
    value.resize(stop + 1 + static_cast<size_t>(std::clamp(decimals, 0, kMostValueDecimals)), '0');
  }
  return value;
}

UgStackedTextMode GetUgStackedTextMode(std::string_view text, UgStackedTextMode mode) {
  // The '>' must be the last character but one, so "<T1!2>" alone does not count, while the same
  // code with one character behind it does. The prefix test ensures that the index is valid.
  if (text.starts_with("<T") && text[text.size() - 2] == '>') return UgStackedTextMode::Tolerance;
  // This prefix overrides `mode` even when no '>' follows.
  if (text.starts_with("<Z")) return Contains(text, '>') ? UgStackedTextMode::Spaced : UgStackedTextMode::Plain;
  return mode;
}

}  // namespace ostrel
