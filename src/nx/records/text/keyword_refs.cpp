/*
 * Expands keyword references by cutting the text at each one and working inwards. The name before
 * the parentheses selects a keyword value, the name inside them selects a scalar, and the scalar's
 * integer replaces the placeholder in that value. Keywords and scalars come from the tables of the
 * current part.
 */
#include "nx/records/text/keyword_refs.h"

#include <algorithm>
#include <optional>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel {
namespace {

constexpr std::string_view kReferenceStart = "<*KEYWORD";
constexpr size_t kNowhere = std::string_view::npos;

// The views point into the text that was split, which must outlive them.
struct SplitText {
  std::string_view before;
  std::string_view inner;
  std::string_view after;
};

SplitText Split(std::string_view text, size_t before_end, size_t inner_start, size_t close) {
  // The test keeps the length from wrapping below zero. In "<*KEYWORD>" the bracket stands at 9
  // and the inner part would start at 10, so it is empty.
  const std::string_view inner = close > inner_start ? text.substr(inner_start, close - inner_start) : "";
  return {text.substr(0, before_end), inner, text.substr(close + 1)};
}

// One character separates the opening from the reference itself.
std::optional<SplitText> SplitAtUgKeywordRef(std::string_view text) {
  const size_t start = text.find(kReferenceStart);
  // A search from kNowhere finds nothing, so the test of `close` covers a missing start as well.
  const size_t close = text.find('>', start);
  if (close == kNowhere) return std::nullopt;
  return Split(text, start, start + kReferenceStart.size() + 1, close);
}

std::optional<SplitText> SplitUgTextAtDelimiters(std::string_view text, char open, char close) {
  const size_t open_at = text.find(open);
  const size_t close_at = text.find(close);
  if (open_at == kNowhere || close_at == kNowhere) return std::nullopt;
  return Split(text, open_at, open_at + 1, close_at);
}

// Stored names may end in a blank, so one that only begins with `name` serves when none is equal.
std::string_view FindUgExpressionValue(std::string_view name) {
  // Every stored name begins with an empty one, so the first keyword would answer without this
  // test.
  if (name.empty()) return {};
  const std::vector<UgKeyword>& keywords = CurrentPart().tables->keyword_table;
  auto found = std::ranges::find_if(keywords, [&](const UgKeyword& keyword) {
    return keyword.name.starts_with(name) && keyword.name.find_first_not_of(' ', name.size()) == kNowhere;
  });
  if (found == keywords.end()) {
    found = std::ranges::find_if(keywords, [&](const UgKeyword& keyword) { return keyword.name.starts_with(name); });
  }
  return found == keywords.end() ? std::string_view() : found->value;
}

// The integer part of the scalar of that name; nothing when the part has none.
std::string FormatUgNamedObjectValue(std::string_view name) {
  const auto& scalars = CurrentPart().tables->scalar_map;
  const auto found = scalars.find(name);
  return found == scalars.end() ? "" : std::to_string(TruncateToInt(ReadUgObject(found->second).arrowLength));
}

std::string SubstituteUgObjectValue(std::string_view value, std::string_view scalar_name) {
  const std::optional<SplitText> parts = SplitUgTextAtDelimiters(value, '<', '>');
  // A value without a placeholder passes unchanged, and the scalar is not looked up.
  if (!parts) return std::string(value);
  return std::string(parts->before).append(FormatUgNamedObjectValue(scalar_name)).append(parts->after);
}

std::string ExpandUgKeywordRef(std::string_view reference) {
  // Without both parentheses the whole reference is the name. "LEN(d)mm" splits into "LEN", "d"
  // and "mm"; with the value "L=<v>" and a scalar of 12.7 it gives "L=12mm".
  const SplitText parts = SplitUgTextAtDelimiters(reference, '(', ')').value_or(SplitText{.before = reference});
  return SubstituteUgObjectValue(FindUgExpressionValue(parts.before), parts.inner).append(parts.after);
}

}  // namespace

std::string ExpandUgKeywordRefs(std::string_view text) {
  std::string expanded;
  while (const std::optional<SplitText> parts = SplitAtUgKeywordRef(text)) {
    expanded.append(parts->before).append(ExpandUgKeywordRef(parts->inner));
    // The search goes on behind the reference, so an inserted value is not expanded again.
    text = parts->after;
  }
  return expanded.append(text);
}

}  // namespace ostrel
