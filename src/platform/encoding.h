// Texts between their 8-bit, wide and path forms.
// "Narrow" is the system's own 8-bit encoding: the ANSI code page on Windows, UTF-8 elsewhere.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel::platform {

// Outside Windows a byte that is not valid UTF-8 becomes a character of its own, which Narrow turns back into that
// byte: every file name survives the round trip.
std::wstring Widen(std::string_view narrow);

// A character that has no narrow form becomes '_' and sets `*replaced`.
std::string Narrow(std::wstring_view wide, bool* replaced = nullptr);

// A path as a caller gives it.
std::filesystem::path ToPath(std::wstring_view wide);
std::filesystem::path ToPath(std::string_view narrow);

// A path as a file stores it: '\' separates folders on every system.
std::filesystem::path StoredPath(std::wstring_view wide);

std::wstring WideText(const std::filesystem::path& path);
inline std::string NarrowText(const std::filesystem::path& path) { return Narrow(WideText(path)); }

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};

// The character that a text starts with; nothing for a sequence that is cut off, overlong or no character.
std::optional<Utf8Character> ReadUtf8Character(std::string_view text);
void AppendUtf8(std::string& text, char32_t code);

// Wide texts are UTF-16 on Windows and UTF-32 elsewhere; files store UTF-16. Lone surrogates pass unchanged.
void AppendWide(std::wstring& text, char32_t code);
std::wstring FromUtf16(std::u16string_view units);
std::u16string ToUtf16(std::wstring_view wide);

}  // namespace ostrel::platform
