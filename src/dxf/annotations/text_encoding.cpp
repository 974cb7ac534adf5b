// From the texts of entity records to the values of DXF groups.
#include "dxf/annotations/text_encoding.h"

#include <cstddef>
#include <span>

#include "dxf/dxf_version.h"
#include "platform/encoding.h"

namespace ostrel {
namespace {

// A character of a symbol font that DXF has a control code for.
struct ControlCode {
  char symbol;
  std::string_view code;
};

constexpr ControlCode kDiameterCodes[] = {{'n', "%%c"}};
constexpr ControlCode kDegreeAndPlusMinusCodes[] = {{'$', "%%d"}, {'#', "%%p"}};
constexpr ControlCode kTolerancingCodes[] = {{'n', "%%c"}, {'~', "%%d"}, {'`', "%%p"}};

constexpr char kOmegaSymbol = '\xF9';
constexpr std::string_view kOmegaInGreekArial = "{\\fArial|b0|i0|c161|p32;\xD9}";
constexpr std::string_view kOmegaEscape = "\\U+03A9";

// Null means that the character has no control code in this font.
const ControlCode* FindControlCode(std::span<const ControlCode> codes, char symbol) {
  for (const ControlCode& code : codes) {
    if (code.symbol == symbol) return &code;
  }
  return nullptr;
}

// An escape holds four digits, so a character beyond them takes two, as in UTF-16.
void AppendEscape(std::string& out, char32_t character) {
  // For U+1F600 the first half is D800 + 3D = D83D and the second DC00 + 200 = DE00. Both fit in
  // four digits, so the recursion goes one level deep.
  if (character > 0xFFFF) {
    AppendEscape(out, 0xD800 + ((character - 0x10000) >> 10));
    AppendEscape(out, 0xDC00 + (character & 0x3FF));
    return;
  }
  out += "\\U+";
  // The shift binds before the mask, so this takes the four hexadecimal digits from the highest
  // down: E9 gives 00E9.
  for (int shift = 12; shift >= 0; shift -= 4) out += "0123456789ABCDEF"[character >> shift & 0xF];
}

std::string Escaped(std::string_view text, std::span<const ControlCode> codes = {}) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::size_t length = 1;
    // Control codes are looked up first, since their symbols are plain ASCII characters that would
    // otherwise be copied.
    if (const ControlCode* code = FindControlCode(codes, text.front())) {
      out += code->code;
    } else if (const auto character = platform::ReadUtf8Character(text); character && character->length > 1) {
      AppendEscape(out, character->code);
      length = character->length;
    } else {
      // ASCII, or a byte that starts no valid UTF-8. It is passed one byte at a time, so the loop
      // comes to an end on any input.
      out += text.front();
    }
    text.remove_prefix(length);
  }
  return out;
}

// Only the first character is a symbol. AutoCAD's "gdt" font has the same symbols under the same letters.
EncodedText EncodeTolerancingText(std::string_view text) {
  // Needs a text that is not empty, which EncodeDxfText sees to. A caret is the same symbol as the
  // letter k.
  const char symbol = text.front() == '^' ? 'k' : text.front();
  // This has to come before the test for letters: n is a letter too, but with its control code it
  // can stay a TEXT.
  if (const ControlCode* code = FindControlCode(kTolerancingCodes, symbol)) {
    return {std::string(code->code) + Escaped(text.substr(1))};
  }
  if (symbol < 'a' || symbol > 'z') return {Escaped(text)};
  // The braces limit the change of font to the symbol: "jx" becomes "{\Fgdt;j}x".
  return {std::string("{\\Fgdt;") + symbol + '}' + Escaped(text.substr(1)), true};
}

EncodedText EncodeOmegaText(std::string_view text) {
  // R12 has no MTEXT to change the font in, so there the sign is written as an escape.
  EncodedText encoded{.needs_mtext = !WritesR12()};
  for (const char symbol : text) {
    if (symbol == kOmegaSymbol) encoded.text += encoded.needs_mtext ? kOmegaInGreekArial : kOmegaEscape;
  }
  return encoded;
}

}  // namespace

EncodedText EncodeDxfText(const st_text_occurrence& occurrence) {
  const std::string_view text = occurrence.item.literal;
  // Besides giving the empty result, this keeps an empty text from the encoders that read its
  // first character.
  if (ShowsNothing(text)) return {};
  switch (FontOf(occurrence)) {
    case TextFont::Diameter:
      return {Escaped(text, kDiameterCodes)};
    case TextFont::DegreeAndPlusMinus:
      return {Escaped(text, kDegreeAndPlusMinusCodes)};
    case TextFont::Tolerancing:
      return EncodeTolerancingText(text);
    case TextFont::Omega:
      return EncodeOmegaText(text);
    // The surface-texture fonts, BigFont and Simplex come here too; their characters need no code
    // of their own.
    default:
      return {Escaped(text)};
  }
}

bool IsNumericText(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789+-., ") == std::string_view::npos;
}

}  // namespace ostrel
