// The numbers of control frames and datum targets as a drawing shows them.
//
// A decimals code is the number of decimals, raised by kUgTrimmedDecimals when trailing zeros are to be left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

struct UgObjectRecord;

// The control code of the symbol object in one slot of the record's `refs`; empty when there is none.
std::string_view ComposeUgReferencedSymbolText(const UgObjectRecord& record, size_t slot);

struct NumberTrim {
  bool drop_leading_zero = false;
  bool keep_trailing_zeros = false;
};

// A text without a decimal point stays as it is. The point itself is never removed.
std::string TrimUgNumberText(std::string text, NumberTrim trim);

// The tolerance of one row of a control frame, between its prefix symbol and its modifiers.
std::string FormatUgReferencedValue(const UgObjectRecord& frame, size_t row);

// A size in the part's unit. Only inch values are trimmed.
std::string FormatUgValue(double value, int32_t decimals_code);

}  // namespace ostrel
