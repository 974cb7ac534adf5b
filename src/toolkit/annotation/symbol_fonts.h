// Two draughting fonts carry symbols in the places of ASCII letters. These give the Unicode characters behind them.
#pragma once

#include "util/zel_string.h"

namespace ostrel {

class st_record;

// Mathematical signs and Greek letters. A character that stands for no symbol is kept.
wchar_t MapSymbolFont1002(wchar_t character);
// The symbols of geometric tolerancing.
wchar_t MapSymbolFont1003(wchar_t character);

// The characters of a text occurrence, mapped when its font is one of the two. Empty for any other record.
Zel_String ConvertSymbolFontText(const st_record* record);

}  // namespace ostrel
