// Questions that the user answers with a keyword. Both give nothing when there is no answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillat {
inline namespace ArxUtilityHelpers {

std::optional<bool> AskYesNo(std::wstring_view question, bool default_answer);

// `keywords` has blanks between them.
std::optional<std::wstring> AskKeyword(std::wstring_view question, std::wstring_view keywords,
                                       std::wstring_view default_keyword = {});

}  // namespace ArxUtilityHelpers
}  // namespace quillat
