// The syntax of the configuration file: significant lines, section headings, key lines and number lists.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct ConfigKeyLine {
  std::string_view key;
  std::string_view value;
};

// A reading position in the text of a file. What it hands out points into its own copy of that text.
class ConfigText {
 public:
  explicit ConfigText(std::string_view text);

  // Searches from the start for a line that begins with the heading, and stands behind it.
  bool FindConfigSection(std::string_view heading);

  // The next line that says something, without its comment and with its line break.
  std::optional<std::string_view> ReadConfigLine();

  // The next key line; nothing at the end of the section. No blank is trimmed: a value ends at its first blank unless
  // it is quoted, and a blank before the equals sign belongs to the key.
  std::optional<ConfigKeyLine> ReadConfigKeyValue();

  // The same, with a value that runs to the end of the line and knows no quotes.
  std::optional<ConfigKeyLine> ReadConfigKeyValueToEnd();

  // The items between commas from here to the next heading, with nothing left of each but digits and minus signs.
  std::vector<std::string> ReadConfigListItems();

  // The number of those items; the position stays.
  std::size_t CountConfigListItems();

 private:
  std::string_view ReadPiece();
  std::optional<ConfigKeyLine> SplitAtEquals();

  // The next character of a list, comments left out; nothing at the list's end.
  std::optional<char> ReadConfigChar();

  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace ostrel
