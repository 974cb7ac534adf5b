// What the utilities tell of a failure: the last error, the texts of status codes, and message boxes.
#pragma once

#include <string>
#include <string_view>
#include "plugin/host/database.h"
#include "plugin/host/format_text.h"
#include "plugin/host/gui.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

std::wstring GetLastErrorText();
void SetLastErrorText(std::wstring_view text);

// In English; empty for a code that has no meaning.
std::wstring ErrorStatusText(ErrorStatus status);

// A message box on the host's main window.
template <typename... Arguments>
void ShowFormattedMessage(std::wstring_view caption, MessageBoxType type, std::wstring_view format,
                          const Arguments&... arguments) {
  ShowMessageBox(adsw_acadMainWnd(), FormatText(format, arguments...), caption, type);
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
