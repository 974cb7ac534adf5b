// Finds and copies texts.
#include "plugin/utilities/string_arrays.h"

#include <algorithm>
#include "platform/encoding.h"

namespace quillat {
// Searches string arrays and converts text to zero-terminated UTF-16 units.
inline namespace ArxUtilityHelpers {

int FindStringInArray(std::span<const std::wstring> strings, std::wstring_view wanted) {
  const auto found = std::ranges::find(strings, wanted);
  return found == strings.end() ? -1 : static_cast<int>(found - strings.begin());
}

// Replaces the old contents of `units`, whose size ends up one more than the result. Empty text
// gives a single 0 and returns 0.
int CopyStringToShorts(std::wstring_view text, std::vector<std::uint16_t>& units) {
  const std::u16string utf16 = ostrel::platform::ToUtf16(text);
  units.assign(utf16.begin(), utf16.end());
  units.push_back(0);
  return static_cast<int>(utf16.size());
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
