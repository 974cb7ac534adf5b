// Case and blanks in 8-bit texts.
#include "util/text.h"

#include <algorithm>

namespace ostrel {

// Folds case with the header's ToUpper for single characters, on both sides of a comparison, and
// trims by returning views into the caller's characters, which must outlive them.
std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper(c);
  return upper;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char left, char right) { return ToUpper(left) == ToUpper(right); });
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return EqualNoCase(text.substr(0, start.size()), start);
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  // The size test comes first because the subtraction would wrap for a text shorter than `end`.
  return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (text.size() > 1 && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  // Without this return, substr would throw for a text made up of `characters` alone.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

}  // namespace ostrel
