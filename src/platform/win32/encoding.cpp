// Narrow texts are in the ANSI code page here, and paths are wide.
#include "platform/encoding.h"

#include <windows.h>

namespace ostrel::platform {

std::wstring Widen(std::string_view narrow) {
  std::wstring wide(narrow.size(), L'\0');
  const int size = static_cast<int>(narrow.size());
  wide.resize(MultiByteToWideChar(CP_ACP, 0, narrow.data(), size, wide.data(), size));
  return wide;
}

std::string Narrow(std::wstring_view wide, bool* replaced) {
  constexpr int kLongestCharacter = 3;
  std::string narrow(wide.size() * kLongestCharacter, '\0');
  // The UTF-8 code page holds every character, and refuses a replacement.
  const bool partial = GetACP() != CP_UTF8;
  BOOL used_replacement = FALSE;
  narrow.resize(WideCharToMultiByte(CP_ACP, partial ? WC_NO_BEST_FIT_CHARS : 0, wide.data(),
                                    static_cast<int>(wide.size()), narrow.data(), static_cast<int>(narrow.size()),
                                    partial ? "_" : nullptr, partial ? &used_replacement : nullptr));
  if (used_replacement && replaced) *replaced = true;
  return narrow;
}

std::filesystem::path ToPath(std::wstring_view wide) { return wide; }

std::wstring WideText(const std::filesystem::path& path) { return path.native(); }

}  // namespace ostrel::platform
