// Files and folders through the POSIX calls.
#include "platform/files.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ostrel::platform {

namespace fs = std::filesystem;

File OpenFile(const fs::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode));
  struct stat status {};
  if (file && fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) file.reset();
  return file;
}

bool PathExists(const fs::path& path) { return access(path.c_str(), F_OK) == 0; }

bool IsOwnRegularFile(const fs::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

bool IsOwnFolder(const fs::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsFullPath(const fs::path& path) { return path.is_absolute(); }

fs::path TempFolder() {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  return error ? "/tmp" : folder;
}

fs::path ModuleFolder() {
  static constexpr char kInThisModule = 0;
  std::error_code ignored;
  // For the main program the loader knows only the name by which it was started.
  Dl_info module{};
  const bool named = dladdr(&kInThisModule, &module) != 0 && fs::path(module.dli_fname).has_parent_path();
  return fs::canonical(named ? module.dli_fname : "/proc/self/exe", ignored).parent_path();
}

std::uint32_t ProcessId() { return static_cast<std::uint32_t>(getpid()); }

std::optional<PrivateFolder> PrivateFolder::Make(const fs::path& parent, std::string_view prefix) {
  std::string name = (parent / prefix).native() + "XXXXXX";
  if (!mkdtemp(name.data())) return std::nullopt;
  return PrivateFolder(name);
}

}  // namespace ostrel::platform
