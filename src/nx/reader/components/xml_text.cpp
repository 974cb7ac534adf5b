// UTF-8 in both directions, and the entities of XML.
#include "nx/reader/components/xml_text.h"

#include <algorithm>

#include "platform/encoding.h"

namespace ostrel {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesOfEachKind = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The unsigned subtraction checks both ends at once: 0xD7FF wraps to 0xFFFFFFFF, and 0xDC00 gives
// 0x400, so both fail.
bool IsHighSurrogate(char32_t unit) { return unit - kFirstHighSurrogate < kSurrogatesOfEachKind; }
bool IsLowSurrogate(char32_t unit) { return unit - kFirstLowSurrogate < kSurrogatesOfEachKind; }

}  // namespace

std::string EncodeUtf8(std::wstring_view wide) {
  // Going through UTF-16 gives the loop the same units whatever the width of wchar_t.
  const std::u16string units = platform::ToUtf16(wide);
  std::string bytes;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The increment consumes
      // the second half.
      code = kFirstPairedCharacter + (code - kFirstHighSurrogate) * kSurrogatesOfEachKind +
             (units[++i] - kFirstLowSurrogate);
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = kReplacementCharacter;
    }
    platform::AppendUtf8(bytes, code);
  }
  return bytes;
}

DecodedUtf8 DecodeUtf8(std::string_view bytes) {
  DecodedUtf8 decoded;
  // Tested before the loop shortens the view, so it also covers bytes behind a sequence that
  // cannot be read.
  decoded.nonAscii = std::ranges::any_of(bytes, [](unsigned char byte) { return byte > 127; });
  while (const std::optional<platform::Utf8Character> next = platform::ReadUtf8Character(bytes)) {
    platform::AppendWide(decoded.text, next->code);
    bytes.remove_prefix(next->length);
  }
  decoded.complete = bytes.empty();
  return decoded;
}

void ReplaceCharByText(char character, std::string_view text, std::string& changed) {
  if (changed.find(character) == std::string::npos) return;
  // Built as a new string, so inserted text is not searched again: the ampersand in &amp; stays
  // single.
  std::string replaced;
  for (const char& next : changed) replaced += next == character ? text : std::string_view(&next, 1);
  changed = std::move(replaced);
}

void EscapeXml(std::string& text) {
  // The ampersand goes first; otherwise the &lt; made from an angle bracket would become &amp;lt;.
  ReplaceCharByText('&', "&amp;", text);
  ReplaceCharByText('<', "&lt;", text);
  ReplaceCharByText('>', "&gt;", text);
  ReplaceCharByText('\'', "&apos;", text);
}

}  // namespace ostrel
