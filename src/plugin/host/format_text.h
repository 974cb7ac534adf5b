// Fills the formats of prompts and messages. The C library is of no use here: its "%s" takes a wide text on Windows
// and a narrow one elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillat {

// One argument of a format, as the text that it becomes.
struct FormatArgument {
  FormatArgument(std::wstring_view value) : text(value) {}
  FormatArgument(int value) : text(std::to_wstring(value)) {}

  std::wstring text;
};

// Each "%s" or "%d" takes the next argument, and "%%" gives '%'. All else stays as it is.
std::wstring FillFormat(std::wstring_view format, const std::vector<FormatArgument>& arguments);

template <typename... Arguments>
std::wstring FormatText(std::wstring_view format, const Arguments&... arguments) {
  return FillFormat(format, {FormatArgument(arguments)...});
}

}  // namespace quillat
