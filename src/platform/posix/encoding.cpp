// Narrow texts and paths are UTF-8 here, whatever the locale.
#include "platform/encoding.h"

namespace ostrel::platform {
namespace {

// A stray byte b travels as the lone surrogate DC00 + b, which no valid text holds.
constexpr char32_t kStrayBytes = 0xDC00;

}  // namespace

std::wstring Widen(std::string_view narrow) {
  std::wstring wide;
  while (!narrow.empty()) {
    const Utf8Character stray{kStrayBytes + static_cast<unsigned char>(narrow[0]), 1};
    const Utf8Character character = ReadUtf8Character(narrow).value_or(stray);
    AppendWide(wide, character.code);
    narrow.remove_prefix(character.length);
  }
  return wide;
}

std::string Narrow(std::wstring_view wide, bool* replaced) {
  std::string narrow;
  for (const wchar_t character : wide) {
    const auto code = static_cast<char32_t>(character);
    if (code >= kStrayBytes + 0x80 && code <= kStrayBytes + 0xFF) {
      narrow += static_cast<char>(code - kStrayBytes);
    } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      narrow += '_';
      if (replaced) *replaced = true;
    } else {
      AppendUtf8(narrow, code);
    }
  }
  return narrow;
}

std::filesystem::path ToPath(std::wstring_view wide) { return Narrow(wide); }

std::wstring WideText(const std::filesystem::path& path) { return Widen(path.native()); }

}  // namespace ostrel::platform
