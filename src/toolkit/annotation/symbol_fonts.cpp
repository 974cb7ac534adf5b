#include "toolkit/annotation/symbol_fonts.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "records/annotation/symbol_glyphs.h"

namespace ostrel {
namespace {

struct SymbolLetter {
  wchar_t letter;
  wchar_t symbol;
};

constexpr SymbolLetter kMathematicalLetters[] = {
    {L'#', 0x00B1},  // plus-minus sign
    {L'$', 0x00B0},  // degree sign
    {L'b', 0x00F7},  // division sign
    {L'c', 0x2264},  // less-than or equal to
    {L'd', 0x2265},  // greater-than or equal to
    {L'e', 0x25B3},  // white up-pointing triangle
    {L'f', 0x23B7},  // radical symbol bottom
    {L'g', 0x2A2F},  // vector or cross product
    {L'h', 0x2261},  // identical to
    {L'i', 0x2260},  // not equal to
    {L'j', 0x222B},  // integral
    {L'k', 0x2283},  // superset of
    {L'l', 0x222A},  // union
    {L'm', 0x2229},  // intersection
    {L'n', 0x2248},  // almost equal to
    {L'o', 0x2211},  // n-ary summation
    {L'p', 0x2191},  // upwards arrow
    {L'q', 0x2193},  // downwards arrow
    {L'r', 0x2192},  // rightwards arrow
    {L's', 0x2190},  // leftwards arrow
    {L't', 0x03D5},  // Greek phi symbol
    {L'u', 0x03B8},  // Greek small letter theta
    {L'v', 0x03B3},  // Greek small letter gamma
    {L'w', 0x03C8},  // Greek small letter psi
    {L'x', 0x03C9},  // Greek small letter omega
    {L'y', 0x03BB},  // Greek small letter lambda
    {L'z', 0x03B1},  // Greek small letter alpha
    {L'{', 0x03B4},  // Greek small letter delta
    {L'|', 0x03BC},  // Greek small letter mu
    {L'}', 0x03C0},  // Greek small letter pi
    {L'~', 0x203E},  // overline
};

constexpr SymbolLetter kToleranceLetters[] = {
    {L'^', 0x2322},  // frown
    {L'`', 0x00B1},  // plus-minus sign
    {L'a', 0x2220},  // angle
    {L'b', 0x22A5},  // up tack
    {L'c', 0x25B1},  // white parallelogram
    {L'd', 0x2313},  // segment
    {L'e', 0x25EF},  // large circle
    {L'f', 0x2225},  // parallel to
    {L'g', 0x232D},  // cylindricity
    {L'h', 0x2197},  // north east arrow
    {L'i', 0x232F},  // symmetry
    {L'j', 0x2316},  // position indicator
    {L'k', 0x2312},  // arc
    {L'l', 0x24C1},  // circled Latin capital letter L
    {L'm', 0x24C2},  // circled Latin capital letter M
    {L'n', 0x2300},  // diameter sign
    {L'o', 0x25A1},  // white square
    {L'p', 0x24C5},  // circled Latin capital letter P
    {L'q', 0x2104},  // centre line symbol
    {L'r', 0x233E},  // APL functional symbol circle jot
    {L's', 0x24C8},  // circled Latin capital letter S
    {L't', 0x2330},  // total runout
    {L'u', 0x2500},  // box drawings light horizontal
    {L'v', 0x2334},  // counterbore
    {L'w', 0x2335},  // countersink
    {L'x', 0x21A7},  // downwards arrow from bar
    {L'y', 0x2332},  // conical taper
    {L'z', 0x2333},  // slope
    {L'~', 0x00B0},  // degree sign
};

wchar_t MapLetter(std::span<const SymbolLetter> font, wchar_t character) {
  const auto found = std::ranges::find(font, character, &SymbolLetter::letter);
  return found == font.end() ? character : found->symbol;
}

}  // namespace

wchar_t MapSymbolFont1002(wchar_t character) { return MapLetter(kMathematicalLetters, character); }

wchar_t MapSymbolFont1003(wchar_t character) { return MapLetter(kToleranceLetters, character); }

Zel_String ConvertSymbolFontText(const st_record* record) {
  const auto* occurrence = As<st_text_occurrence>(record);
  if (!occurrence) return L"";
  std::wstring text(Zel_String(occurrence->item.literal).wide());
  const int32_t font = occurrence->item.font_number;
  if (font == kDegreeSymbolFont) std::ranges::transform(text, text.begin(), MapSymbolFont1002);
  if (font == kToleranceSymbolFont) std::ranges::transform(text, text.begin(), MapSymbolFont1003);
  return Zel_String(std::move(text));
}

}  // namespace ostrel
