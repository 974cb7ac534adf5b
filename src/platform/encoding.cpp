// The Unicode encodings, which are the same on every system.
#include "platform/encoding.h"

#include <algorithm>

namespace ostrel::platform {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr bool IsHighSurrogate(char32_t unit) { return unit >> 10 == kFirstHighSurrogate >> 10; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >> 10 == kFirstLowSurrogate >> 10; }

constexpr std::size_t Utf8Length(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstPaired ? 3 : 4;
}

template <typename Unit>
void AppendUnits(std::basic_string<Unit>& text, char32_t code) {
  if (sizeof(Unit) == 2 && code >= kFirstPaired) {
    text += static_cast<Unit>(kFirstHighSurrogate + ((code - kFirstPaired) >> 10));
    code = kFirstLowSurrogate + (code & 0x3FF);
  }
  text += static_cast<Unit>(code);
}

}  // namespace

std::filesystem::path ToPath(std::string_view narrow) { return ToPath(Widen(narrow)); }

std::filesystem::path StoredPath(std::wstring_view wide) {
  std::wstring text(wide);
  std::ranges::replace(text, L'\\', L'/');
  return ToPath(text);
}

std::optional<Utf8Character> ReadUtf8Character(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Utf8Character{lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead >= 0xF8 || text.size() < length) return std::nullopt;
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  if (Utf8Length(code) != length || code > kLastCharacter || IsHighSurrogate(code) || IsLowSurrogate(code)) {
    return std::nullopt;
  }
  return Utf8Character{code, length};
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::size_t following = Utf8Length(code) - 1;
  text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

void AppendWide(std::wstring& text, char32_t code) { AppendUnits(text, code); }

std::wstring FromUtf16(std::u16string_view units) {
  std::wstring wide;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      code = kFirstPaired + ((code - kFirstHighSurrogate) << 10) + (units[++i] - kFirstLowSurrogate);
    }
    AppendWide(wide, code);
  }
  return wide;
}

std::u16string ToUtf16(std::wstring_view wide) {
  std::u16string units;
  for (const wchar_t character : wide) AppendUnits(units, static_cast<char32_t>(character));
  return units;
}

}  // namespace ostrel::platform
