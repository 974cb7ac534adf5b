// Cuts the text of a configuration file into lines, keys, values and list items.
#include "runtime/config_text.h"

#include <algorithm>

#include "util/scoped.h"
#include "util/text.h"

namespace ostrel {
namespace {

// A longer line is taken in pieces, each as a line of its own.
constexpr std::size_t kLongestLine = 999;
// With its line break.
constexpr std::size_t kShortestLine = 3;
constexpr std::size_t kLongestListItem = 11;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Before(std::string_view text, std::string_view ends) {
  return text.substr(0, text.find_first_of(ends));
}

}  // namespace

ConfigText::ConfigText(std::string_view text) {
  // Editors on Windows often begin a file with a byte-order mark, which would hide the first heading.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Every line ends in a line feed alone, the last one too.
  for (const char c : text) {
    if (c == '\n' && text_.ends_with('\r')) text_.pop_back();
    text_ += c;
  }
  if (!text_.ends_with('\n')) text_ += '\n';
}

bool ConfigText::FindConfigSection(std::string_view heading) {
  position_ = 0;
  while (const auto line = ReadConfigLine()) {
    if (line->starts_with(heading)) return true;
  }
  return false;
}

std::string_view ConfigText::ReadPiece() {
  std::string_view piece = std::string_view(text_).substr(position_, kLongestLine);
  if (const std::size_t end = piece.find('\n'); end != std::string_view::npos) piece = piece.substr(0, end + 1);
  position_ += piece.size();
  return piece;
}

std::optional<std::string_view> ConfigText::ReadConfigLine() {
  while (position_ < text_.size()) {
    std::string_view line = ReadPiece();
    line = line.substr(0, std::min(line.find('#'), line.find('\0')));
    if (line.size() >= kShortestLine && line[0] != ';') return line;
  }
  return std::nullopt;
}

std::optional<ConfigKeyLine> ConfigText::SplitAtEquals() {
  const auto line = ReadConfigLine();
  if (!line || line->starts_with('[')) return std::nullopt;
  const std::string_view key = Before(*line, "=\n");
  return ConfigKeyLine{key, line->substr(std::min(key.size() + 1, line->size()))};
}

std::optional<ConfigKeyLine> ConfigText::ReadConfigKeyValue() {
  auto line = SplitAtEquals();
  if (line) {
    const std::string_view rest = line->value;
    line->value = rest.starts_with('"') ? Before(rest.substr(1), "\"\n\r") : Before(rest, " \n\r;");
  }
  return line;
}

std::optional<ConfigKeyLine> ConfigText::ReadConfigKeyValueToEnd() {
  auto line = SplitAtEquals();
  if (line) line->value = Before(line->value, "\n\r;");
  return line;
}

std::optional<char> ConfigText::ReadConfigChar() {
  if (position_ < text_.size() && text_[position_] == '#') position_ = text_.find('\n', position_);
  if (position_ >= text_.size()) return std::nullopt;
  const char c = text_[position_++];
  if (c == '[' || c == '\xFF') return std::nullopt;
  return c;
}

std::size_t ConfigText::CountConfigListItems() {
  const ScopedValue start(position_);
  std::optional<char> c = ReadConfigChar();
  while (c == ' ' || c == '\n' || c == '\r') c = ReadConfigChar();
  if (!c) return 0;
  std::size_t count = 1;
  while ((c = ReadConfigChar())) count += *c == ',';
  return count;
}

std::vector<std::string> ConfigText::ReadConfigListItems() {
  std::vector<std::string> items(CountConfigListItems());
  for (std::string& item : items) {
    for (auto c = ReadConfigChar(); c && *c != ','; c = ReadConfigChar()) {
      if ((IsDigit(*c) || *c == '-') && item.size() < kLongestListItem) item += *c;
    }
  }
  return items;
}

}  // namespace ostrel
