// Files and folders through the POSIX calls.
#include "platform/files.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ostrel::platform {

namespace fs = std::filesystem;

// Opens, examines and lists files and finds the folders of this process, with false, null or
// nothing for a call that fails. The two ownership checks use lstat, so a link fails them, while
// PathExists, GetFileIdentity and the listing look through links. OpenFile asks the open stream
// whether it is a folder, because fopen can open one for reading.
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
  // Neither the group nor others may write: mode 0755 passes, 0775 does not, and 1777 fails in
  // spite of its sticky bit.
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::vector<ListedName>> ListFolderNames(const fs::path& folder) {
  std::vector<ListedName> names;
  // An empty path lists the current folder. The pointer closes the listing on every way out.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.empty() ? "." : folder.c_str()), closedir);
  if (!listing) return std::nullopt;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool is_folder = entry->d_type == DT_DIR;
    // The entry describes a link itself, and some file systems give no type at all. fstatat
    // without flags follows the link; one that leads nowhere counts as no folder.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      is_folder = fstatat(dirfd(listing.get()), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
    }
    // The name is copied, because the next readdir may overwrite the entry.
    names.push_back({std::string(name), is_folder});
  }
  return names;
}

std::optional<FileIdentity> GetFileIdentity(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  // An inode number is unique only within its device, so both are kept.
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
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
  // The address of a constant in this code leads dladdr to the module around it. A bare name such
  // as "prog" has no folder to resolve, so /proc/self/exe stands in for it.
  const bool named = dladdr(&kInThisModule, &module) != 0 && fs::path(module.dli_fname).has_parent_path();
  return fs::canonical(named ? module.dli_fname : "/proc/self/exe", ignored).parent_path();
}

std::uint32_t ProcessId() { return static_cast<std::uint32_t>(getpid()); }

std::optional<PrivateFolder> PrivateFolder::Make(const fs::path& parent, std::string_view prefix) {
  // mkdtemp writes its random characters over the six X and makes the folder with mode 0700, so
  // `name` must be a writable copy and then holds the final path.
  std::string name = (parent / prefix).native() + "XXXXXX";
  if (!mkdtemp(name.data())) return std::nullopt;
  return PrivateFolder(name);
}

}  // namespace ostrel::platform
