// Small operations on 8-bit texts. Letters and digits are those of ASCII, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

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

// Whether nothing is left after TrimTrailingBlanks, which is so for the empty text only.
inline bool IsBlankText(std::string_view text) { return TrimTrailingBlanks(text).empty(); }

}  // namespace ostrel
