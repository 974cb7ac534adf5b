#include "nx/annotations/pmi/value_text.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/control_frame.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/text/symbol_text.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

// A damaged code must not make a text of millions of zeros.
constexpr int32_t kMostValueDecimals = 100;

// NX rounds a final 5 down. This is enough to make it so, and too little to show.
constexpr double kRoundingNudge = 1e-7;

// Counted from the first slot of a row.
constexpr size_t kStoredTextSlot = frame_slot::kValues;
constexpr size_t kValueSlot = frame_slot::kValues + 3;
constexpr size_t kPrefixSlot = frame_slot::kSymbols;
constexpr size_t kModifierCount = 4;

struct Decimals {
  explicit Decimals(int32_t code)
      : keep_zeros(code < kUgTrimmedDecimals),
        count(std::clamp(keep_zeros ? code : code - kUgTrimmedDecimals, 0, kMostValueDecimals)) {}

  bool keep_zeros;
  int32_t count;
};

// A value that has just these decimals is shown as it was typed, where that is known.
std::string ValueWithDecimals(double value, Decimals decimals, const std::optional<std::string>& typed = {}) {
  const std::string shortest = TrimUgNumberText(FixedText(value), {});
  const size_t point = shortest.find('.');
  const size_t present = point == std::string::npos ? 0 : shortest.size() - point - 1;
  if (std::cmp_equal(present, decimals.count)) return typed.value_or(shortest);
  return FixedText(shortest.ends_with('5') ? value - kRoundingNudge : value, decimals.count);
}

int32_t SlotOf(const UgObjectRecord& record, size_t slot) { return slot < record.refs.size() ? record.refs[slot] : -1; }

// A stored line ends in a control character.
std::optional<std::string> ReadFirstLine(int32_t text_object) {
  std::vector<std::string> lines = ReadUgObject(text_object).strings;
  if (lines.empty()) return std::nullopt;
  return lines.front().substr(0, lines.front().find_first_of("\x03\r"));
}

}  // namespace

std::string_view ComposeUgReferencedSymbolText(const UgObjectRecord& record, size_t slot) {
  return ComposeUgSymbolText(SlotOf(record, slot));
}

std::string TrimUgNumberText(std::string text, NumberTrim trim) {
  if (text.size() < 2 || text.find('.') == std::string::npos) return text;
  if (!trim.keep_trailing_zeros) text.erase(text.find_last_not_of('0') + 1);
  if (trim.drop_leading_zero && text.starts_with('0')) text.erase(0, 1);
  return text;
}

std::string FormatUgReferencedValue(const UgObjectRecord& frame, size_t row) {
  const size_t first = frame_slot::Row(row);
  // The first row's decimals serve both.
  const Decimals decimals(SlotOf(frame, frame_slot::Row(0) + frame_slot::kDecimals));
  const std::optional<std::string> typed = ReadFirstLine(SlotOf(frame, first + kStoredTextSlot));
  std::string text = ValueWithDecimals(ReadUgObject(SlotOf(frame, first + kValueSlot)).arrowLength, decimals, typed);
  if (typed) {
    const int32_t flag_of_part_unit = CurrentPart().units == UgUnits::Millimetre ? 1 : 0;
    text = TrimUgNumberText(std::move(text), {.drop_leading_zero = frame.headerExtra3 == flag_of_part_unit,
                                              .keep_trailing_zeros = decimals.keep_zeros});
  }
  for (size_t modifier = 1; modifier <= kModifierCount; ++modifier) {
    text += ComposeUgReferencedSymbolText(frame, first + kPrefixSlot + modifier);
  }
  const std::string prefix(ComposeUgReferencedSymbolText(frame, first + kPrefixSlot));
  return prefix.empty() ? text : prefix + " " + text;
}

std::string FormatUgValue(double value, int32_t decimals_code) {
  const Decimals decimals(decimals_code);
  const std::string text = ValueWithDecimals(value, decimals);
  if (CurrentPart().units != UgUnits::Inch) return text;
  return TrimUgNumberText(text, {.drop_leading_zero = true, .keep_trailing_zeros = decimals.keep_zeros});
}

}  // namespace ostrel
