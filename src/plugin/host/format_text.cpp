// Fills the formats of prompts and messages.
#include "plugin/host/format_text.h"

namespace quillat {

std::wstring FillFormat(std::wstring_view format, const std::vector<FormatArgument>& arguments) {
  std::wstring text;
  auto next = arguments.begin();
  while (!format.empty()) {
    const bool is_field = (format.starts_with(L"%s") || format.starts_with(L"%d")) && next != arguments.end();
    text += is_field ? std::wstring_view((next++)->text) : format.substr(0, 1);
    format.remove_prefix(is_field || format.starts_with(L"%%") ? 2 : 1);
  }
  return text;
}

}  // namespace quillat
