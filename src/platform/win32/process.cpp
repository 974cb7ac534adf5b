// Other programs through CreateProcessW.
#include "platform/process.h"

#include <windows.h>

#include <cstdlib>

#include "platform/encoding.h"

namespace ostrel::platform {
namespace {

namespace fs = std::filesystem;

// As CommandLineToArgvW reads it back: backslashes count double only before a quotation mark.
std::wstring Quoted(std::wstring_view value) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t character : value) {
    if (character == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = character == L'\\' ? backslashes + 1 : 0;
    quoted += character;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}

// Empty when the answer does not fit.
template <typename Query>
fs::path AskForPath(Query query) {
  wchar_t path[MAX_PATH];
  const DWORD length = query(path, MAX_PATH);
  return std::wstring(path, length < MAX_PATH ? length : 0);
}

}  // namespace

std::wstring EnvironmentValue(std::string_view name) {
  const wchar_t* value = _wgetenv(Widen(name).c_str());
  return value ? value : L"";
}

fs::path ProgramFileName(std::string_view name) { return Widen(name) + L".exe"; }

std::vector<fs::path> ProgramFolders() {
  const fs::path application =
      AskForPath([](wchar_t* path, DWORD size) { return GetModuleFileNameW(nullptr, path, size); });
  std::vector<fs::path> folders = SearchPathFolders(L';');
  folders.insert(folders.begin(),
                 {application.parent_path(), AskForPath(GetSystemDirectoryW), AskForPath(GetWindowsDirectoryW)});
  return folders;
}

bool IsProgram(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<int> RunProgram(const fs::path& program, const std::vector<ProgramArgument>& arguments) {
  const std::wstring application = fs::path(program).make_preferred().native();
  std::wstring command_line = Quoted(application);
  for (const ProgramArgument& argument : arguments) command_line += L' ' + argument.option + Quoted(argument.value);

  STARTUPINFOW start{.cb = sizeof start};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &process)) {
    return std::nullopt;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  const bool known = GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return known ? static_cast<int>(status) : -1;
}

}  // namespace ostrel::platform
