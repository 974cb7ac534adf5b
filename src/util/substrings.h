// Finding and replacing parts of an 8-bit text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

constexpr bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
constexpr bool Contains(std::string_view text, char character) { return text.find(character) != text.npos; }

// `part` must not be empty.
inline std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  std::string result;
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + part.size());
  }
  return result.append(text);
}

}  // namespace ostrel
