// Files and folders through the wide Windows calls.
#include "platform/files.h"

#include <windows.h>

#include <random>
#include <string>

#include "platform/encoding.h"
#include "platform/win32/module.h"

namespace ostrel::platform {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kLongestPath = 32768;

}  // namespace

File OpenFile(const fs::path& path, const char* mode) {
  if (path.empty()) return nullptr;
  return File(_wfopen(path.c_str(), Widen(mode).c_str()));
}

bool PathExists(const fs::path& path) {
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const bool known = GetFileAttributesW(fs::path(path).make_preferred().c_str()) != INVALID_FILE_ATTRIBUTES;
  SetErrorMode(mode);
  return known || OpenFile(path, "r");
}

bool IsOwnRegularFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsOwnFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// The standard library of MinGW does not count a network path as absolute.
bool IsFullPath(const fs::path& path) { return path.is_absolute() || path.native().starts_with(LR"(\\)"); }

fs::path TempFolder() {
  std::wstring folder(kLongestPath, L'\0');
  folder.resize(GetTempPathW(kLongestPath, folder.data()));
  return fs::path(folder).parent_path();
}

fs::path ModuleFolder() {
  std::wstring file(kLongestPath, L'\0');
  file.resize(GetModuleFileNameW(ThisModule(), file.data(), kLongestPath));
  return fs::path(file).parent_path();
}

std::uint32_t ProcessId() { return GetCurrentProcessId(); }

// The folder takes the rights of its parent.
std::optional<PrivateFolder> PrivateFolder::Make(const fs::path& parent, std::string_view prefix) {
  std::random_device random;
  do {
    const fs::path folder = parent / (Widen(prefix) + std::to_wstring(random()));
    if (CreateDirectoryW(folder.c_str(), nullptr)) return PrivateFolder(folder);
  } while (GetLastError() == ERROR_ALREADY_EXISTS);
  return std::nullopt;
}

}  // namespace ostrel::platform
