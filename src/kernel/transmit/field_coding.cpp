#include "kernel/transmit/field_coding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "kernel/transmit/node_store.h"
#include "util/number_text.h"

namespace ostrel::kernel {
namespace {

// The letters for the two line ends are crossed in the format itself.
constexpr auto kEscapes = std::to_array<std::pair<char, std::string_view>>({
    {'0', std::string_view("\0", 1)},
    {'n', "\r"},
    {'r', "\n"},
    {'\\', "\\"},
    {'9', "         "},
});

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto escape = kEscapes.end();
    if (text[i] == '\\' && i + 1 < text.size()) {
      escape = std::ranges::find(kEscapes, text[i + 1], [](const auto& entry) { return entry.first; });
    }
    if (escape == kEscapes.end()) {
      plain += text[i];
    } else {
      plain += escape->second;
      ++i;
    }
  }
  return plain;
}

}  // namespace

bool TextCoding::TakeNullMark() { return PeekCharacter() == '?' && in_.Skip(1); }

// Exactly one space ends a number; the last one of the stream may have lost it with its line.
template <typename ReadNumber>
auto TextCoding::Number(ReadNumber read) {
  const auto number = read(in_.view().From(in_.position()).text());
  in_.Skip(static_cast<std::int64_t>(number.length));
  if (number.length == 0 || (!in_.at_end() && in_.U8() != ' ')) {
    in_.Seek(in_.view().size());
    in_.Fail();
  }
  return number.value;
}

std::int32_t TextCoding::Logical() {
  const std::int32_t letter = Character();
  if (letter != 'T' && letter != 'F') in_.Fail();
  return letter == 'T' ? 1 : 0;
}

std::int32_t TextCoding::Integer() { return TakeNullMark() ? kNullInteger : Number(ReadLeadingInt); }

void TextCoding::Reals(FieldType type, std::span<double> values) {
  // One mark stands for a whole null vector.
  const std::size_t group = type == FieldType::Triple || type == FieldType::ChartPoint ? RealsIn(type) : 1;
  for (; !values.empty(); values = values.subspan(group)) {
    const bool is_null = TakeNullMark();
    for (double& value : values.first(group)) value = is_null ? kNullReal : Number(ReadLeadingReal);
  }
}

std::string JoinTextLines(std::string_view lines) {
  std::string text;
  text.reserve(lines.size());
  while (!lines.empty()) {
    const std::string_view line = lines.substr(0, lines.find('\n'));
    lines.remove_prefix(std::min(line.size() + 1, lines.size()));
    // A writer never ends a line with a space that counts, so these are padding.
    text += line.substr(0, line.find_last_not_of(" \r") + 1);
  }
  std::erase(text, '\r');
  return text.find('\\') == std::string::npos ? text : Unescaped(text);
}

}  // namespace ostrel::kernel
