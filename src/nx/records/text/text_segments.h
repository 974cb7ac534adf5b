// The control codes of drafting texts, and the segments into which they cut a text.
//
// A code stands between angle brackets ("<&70>", "<C1.5>", "<T+0.1!-0.2>") or behind a dollar sign ("$s"). It gives a
// symbol, marks a frame or a line break, or sets a value for the text that follows it.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The values of `fontCode` other than 0, which is the annotation's own font.
inline constexpr int32_t kUgDraftingSymbolFont = 1003;
inline constexpr int32_t kUgFrameSeparatorFont = 1004;

inline constexpr char kUgDiameterSymbol = 'n';
inline constexpr char kUgPositionSymbol = 'j';

// The characters of the symbol font that no DXF font has. The layout draws them.
namespace drawn_symbol {
inline constexpr char kEnvelope = 11;
inline constexpr char kFreeState = 12;
inline constexpr char kTangentPlane = 13;
inline constexpr char kLeastMaterial = 14;
inline constexpr char kStatistical = 15;
inline constexpr char kBetween = '\xF4';
}  // namespace drawn_symbol

namespace text_code {
inline constexpr std::string_view kFrameStart = "<&60>";
inline constexpr std::string_view kFrameSeparator = "<&70>";
inline constexpr std::string_view kLineBreak = "<&80>";
inline constexpr std::string_view kFrameEnd = "<&90>";
inline constexpr std::string_view kFramePadding = "<+>";
inline constexpr std::string_view kUnderline = "<U>";
inline constexpr std::string_view kUserSymbolStart = "<%";
}  // namespace text_code

// The text of the segment that "<%C_DATUM>" gives.
inline constexpr std::string_view kUgDatumSymbolText = "C_DATUM";

enum class UgFrameMode { Close = -1, None = 0, Open = 1, Padding = 2 };

enum class UgSymbolRef { None, Datum, UserSymbol };

struct UgTextSegment {
  std::string text;  // empty in a marker
  int32_t fontCode = 0;
  UgSymbolRef symbolRef = UgSymbolRef::None;

  bool iSet = false;
  double iValue = 0.0;  // the slant, in degrees
  bool sizeSet = false;
  double sizeFactor = 1.0;
  bool bSet = false;
  double bOffset = 0.0;  // room before the text, in characters

  bool underline = false;
  bool aFlag = false;  // overlined
  bool hFlag = false;  // superscript
  bool lFlag = false;  // subscript
  bool paddedWord = false;
  bool stMarker = false;

  // On the first piece of a stacked text.
  double stackScale = 0.0;
  bool stackR = false;  // a small fraction
  bool stackQ = false;  // a fraction with a slanted stroke
  bool stackV = false;  // a fraction of full size
  bool stackT = false;  // a tolerance, without a bar

  // Markers.
  UgFrameMode frameMode = UgFrameMode::None;
  bool frameStart = false;
  bool frameSeparator = false;
  bool newLine = false;
  bool lineEnd = false;

  bool IsStacked() const { return stackR || stackQ || stackV || stackT; }
};

using UgTextSegmentList = std::vector<UgTextSegment>;

// A text without codes, even an empty one, gives one segment. Every code moves the pairing counters of the current
// part (see code_pairs.h), so a result must not be kept in place of a later parse.
UgTextSegmentList ParseUgText(std::string_view text);

// The name in a text that is one "<%name>" code.
std::optional<std::string_view> GetUgUserSymbolName(std::string_view text);

// What "<X.2@name>" shows: the value of the part's expression, cut to that many decimals. Empty without an '@'.
std::string ExpandUgValueCode(std::string_view code);

enum class UgStackedTextMode { Plain, Tolerance, Spaced };

// The mode that the start of a text asks for, and `mode` when it asks for none.
UgStackedTextMode GetUgStackedTextMode(std::string_view text, UgStackedTextMode mode);

}  // namespace ostrel
