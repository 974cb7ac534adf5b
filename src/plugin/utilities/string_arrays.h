// Texts in arrays.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillat {
inline namespace ArxUtilityHelpers {

// The index of the first equal string, or -1.
int FindStringInArray(std::span<const std::wstring> strings, std::wstring_view wanted);

// Makes `units` the text in UTF-16 and a final 0. Gives the length without that.
int CopyStringToShorts(std::wstring_view text, std::vector<std::uint16_t>& units);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
