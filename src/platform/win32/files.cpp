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

// Opens, examines and lists files through the wide calls, and makes folders under random names.
// The queries for attributes, names and identity work on a copy of the path with '\' as separator.
// TempFolder and ModuleFolder let the system fill a buffer of this many characters and cut it to
// the length returned; a length of 0, which means failure, leaves an empty path.
constexpr DWORD kLongestPath = 32768;

}  // namespace

File OpenFile(const fs::path& path, const char* mode) {
  // The Microsoft C runtime treats an empty name as an invalid parameter, which can end the
  // process.
  if (path.empty()) return nullptr;
  return File(_wfopen(path.c_str(), Widen(mode).c_str()));
}

bool PathExists(const fs::path& path) {
  // The error mode belongs to the whole process, so the old one is put back right after the query.
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const bool known = GetFileAttributesW(fs::path(path).make_preferred().c_str()) != INVALID_FILE_ATTRIBUTES;
  SetErrorMode(mode);
  // A name whose attributes cannot be read still counts when it opens for reading; the temporary
  // `File` closes it at once.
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

std::optional<std::vector<ListedName>> ListFolderNames(const fs::path& folder) {
  std::vector<ListedName> names;
  WIN32_FIND_DATAW found{};
  // "C:/a" is searched as "C:\a\*", and an empty path stands for the current folder.
  const fs::path pattern = (folder.empty() ? fs::path(".") : fs::path(folder).make_preferred()) / L"*";
  // The basic level leaves out the short 8.3 names, which nothing here reads.
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    // The root of an empty drive lists nothing at all, not even "." and "..".
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return names;
    return std::nullopt;
  }
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    bool is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A folder link keeps the directory attribute even when its target is missing; `is_directory`
    // then gives false.
    if (is_folder && (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      std::error_code ignored;  // A link counts for what it leads to.
      is_folder = fs::is_directory(fs::path(folder) / name, ignored);
    }
    names.push_back({std::wstring(name), is_folder});
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
  return names;
}

// A folder, too, opens for its information only with the backup flag.
std::optional<FileIdentity> GetFileIdentity(const fs::path& path) {
  // Access 0 asks for information only, and sharing everything keeps this handle from hindering
  // others that read, write or delete the file.
  const HANDLE handle =
      CreateFileW(fs::path(path).make_preferred().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  if (!known) return std::nullopt;
  // The high half is widened before the shift, as 32 bits cannot be shifted by 32. A high half of
  // 1 and a low half of 2 give 0x100000002.
  return FileIdentity{information.dwVolumeSerialNumber,
                      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

// The standard library of MinGW does not count a network path as absolute.
bool IsFullPath(const fs::path& path) { return path.is_absolute() || path.native().starts_with(LR"(\\)"); }

fs::path TempFolder() {
  std::wstring folder(kLongestPath, L'\0');
  folder.resize(GetTempPathW(kLongestPath, folder.data()));
  // The system ends the path with '\', which `parent_path` takes off: "C:\Temp\" becomes
  // "C:\Temp".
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
    // The call fails for a name that is taken, so a folder that was already there is not adopted;
    // the loop draws another number. Any other failure ends it.
    if (CreateDirectoryW(folder.c_str(), nullptr)) return PrivateFolder(folder);
  } while (GetLastError() == ERROR_ALREADY_EXISTS);
  return std::nullopt;
}

}  // namespace ostrel::platform
