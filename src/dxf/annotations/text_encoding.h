// From the texts of entity records to the values of DXF groups: symbol fonts become control codes, and what is not
// ASCII becomes an escape.
#pragma once

#include <string>
#include <string_view>

#include "records/annotation/symbol_glyphs.h"
#include "records/annotations.h"

namespace ostrel {

// The font codes that mean something to the writer. Any other is plain text.
enum class TextFont {
  Plain = 0,
  SurfaceTexture = 6,
  SecondSurfaceTexture = 35,
  Diameter = kDiameterSymbolFont,
  DegreeAndPlusMinus = kDegreeSymbolFont,
  Tolerancing = kToleranceSymbolFont,
  Omega = 1004,
  BigFont = 1101,
  Simplex = 1102,
};

inline TextFont FontOf(const st_text_occurrence& text) { return static_cast<TextFont>(text.item.font_number); }

struct EncodedText {
  std::string text;
  bool needs_mtext = false;  // it changes font on the way, which TEXT cannot
};

// Whether a text is empty or holds only blanks.
inline bool ShowsNothing(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A text that shows nothing gives an empty result. Valid UTF-8 becomes \U+XXXX; other bytes above 127 are taken to be
// of the reader's code page, and are copied.
EncodedText EncodeDxfText(const st_text_occurrence& occurrence);

// Whether a text is not empty and holds only digits, signs, blanks and decimal signs, which are points or commas.
bool IsNumericText(std::string_view text);

}  // namespace ostrel
