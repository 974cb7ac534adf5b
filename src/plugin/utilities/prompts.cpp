// Keyword prompts in the host's usual form.
#include "plugin/utilities/prompts.h"

#include <algorithm>
#include "plugin/host/editor.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

std::optional<bool> AskYesNo(std::wstring_view question, bool default_answer) {
  const std::optional<std::wstring> answer = AskKeyword(question, L"Yes No", default_answer ? L"Yes" : L"No");
  if (answer == L"Yes" || answer == L"YES" || answer == L"Y") return true;
  if (answer == L"No" || answer == L"NO" || answer == L"N") return false;
  return std::nullopt;
}

std::optional<std::wstring> AskKeyword(std::wstring_view question, std::wstring_view keywords,
                                       std::wstring_view default_keyword) {
  std::wstring choices(keywords);
  std::ranges::replace(choices, L' ', L'/');
  std::wstring prompt = FormatText(L"%s [%s] ", question, choices);
  if (!default_keyword.empty()) prompt = FormatText(L"%s<%s>", prompt, default_keyword);

  acedInitGet(keywords);
  std::wstring answer;
  const EditorResult result = acedGetKword(prompt + L": ", answer);
  if (result != RTNORM && result != RTNONE) return std::nullopt;
  if (result == RTNONE || answer.empty()) answer = default_keyword;
  return answer.empty() ? std::nullopt : std::optional(answer);
}

}  // namespace ArxUtilityHelpers
}  // namespace quillat
