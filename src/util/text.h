// Small operations on 8-bit texts. Letters and digits are those of ASCII, whatever the locale.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace ostrel {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The letters a to z in capitals, and back; any other character, 8-bit or wide, as it is.
template <std::integral Character>
constexpr Character ToUpper(Character c) {
  return c >= 'a' && c <= 'z' ? static_cast<Character>(c - 'a' + 'A') : c;
}
template <std::integral Character>
constexpr Character ToLower(Character c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Character>(c - 'A' + 'a') : c;
}

std::string ToUpper(std::string_view text);

bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view start);
bool EndsWithNoCase(std::string_view text, std::string_view end);

// 0 when the texts are equal but for case, else -1: it gives no order.
inline int CompareNoCase(std::string_view a, std::string_view b) { return EqualNoCase(a, b) ? 0 : -1; }

// The length of a C text; 0 for null.
inline std::size_t TextLength(const char* text) { return text ? std::string_view(text).size() : 0; }

// The text without the blanks at its end. The first character always stays, so blanks alone give one blank.
std::string_view TrimTrailingBlanks(std::string_view text);

// The text without those characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

// Whether nothing is left after TrimTrailingBlanks, which is so for the empty text only.
inline bool IsBlankText(std::string_view text) { return TrimTrailingBlanks(text).empty(); }

}  // namespace ostrel
