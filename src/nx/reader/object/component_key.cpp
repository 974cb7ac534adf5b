// Takes a component's key apart from its end, since the name of a file may hold an at sign too.
#include "nx/reader/object/component_key.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/encoding.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

// Splits a component key into its promotion records by scanning for a marker from the end.
// ParseUgComponentKey cuts off one group at a time and hands it to ParseGroup, which has
// TakeNumber strip the three trailing numbers. What then remains is the bare assembly marker, or
// the part marker with a file name.
constexpr std::wstring_view kAssemblyMarker = L"@ASM@";
constexpr std::wstring_view kPartMarker = L"@PART@";

// Takes a number and the at sign behind it off the end.
std::optional<int32_t> TakeNumber(std::wstring_view& group) {
  if (!group.ends_with(L'@')) return std::nullopt;
  group.remove_suffix(1);
  // The at sign before the number stays in the group, so the next call finds it at the end:
  // "@ASM@5@2@7@" gives 7 and leaves "@ASM@5@2@".
  const size_t start = group.rfind(L'@') + 1;
  const std::string digits = platform::Narrow(group.substr(start));
  group = group.substr(0, start);
  const LeadingNumber<int> number = ReadLeadingInt(digits);
  return number.length > 0 && number.length == digits.size() ? std::optional(number.value) : std::nullopt;
}

std::optional<UgPromotionKey> ParseGroup(std::wstring_view group) {
  const std::optional<int32_t> source = TakeNumber(group);
  const std::optional<int32_t> index = TakeNumber(group);
  const std::optional<int32_t> first = TakeNumber(group);
  if (!source || !index || !first) return std::nullopt;
  if (group == kAssemblyMarker) return UgPromotionKey{.occurrence = *first, .body_index = *index, .source_id = *source};
  // Refuses an empty file name, and keeps the length subtraction below from wrapping round.
  if (!group.starts_with(kPartMarker) || group.size() <= kPartMarker.size() + 1) return std::nullopt;
  group = group.substr(kPartMarker.size(), group.size() - kPartMarker.size() - 1);
  return UgPromotionKey{.assembly = std::wstring(group), .body_id = *first, .body_index = *index, .source_id = *source};
}

}  // namespace

std::vector<UgPromotionKey> ParseUgComponentKey(const Zel_String& key) {
  std::vector<UgPromotionKey> promotions;
  std::wstring_view text = key.wide();
  for (size_t start = text.size(); start-- > 0;) {
    const std::wstring_view group = text.substr(start);
    if (!group.starts_with(kAssemblyMarker) && !group.starts_with(kPartMarker)) continue;
    if (std::optional<UgPromotionKey> promotion = ParseGroup(group)) promotions.push_back(std::move(*promotion));
    // Cut off even when the group did not parse, so a malformed group does not spoil those before
    // it.
    text = text.substr(0, start);
  }
  std::ranges::reverse(promotions);
  return promotions;
}

}  // namespace ostrel
