// Files and folders. Nothing here throws: a failure is an empty or false result.
#pragma once

#include <compare>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::platform {

struct FileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// As fopen; null also for a folder.
File OpenFile(const std::filesystem::path& path, const char* mode);

// False when not all was written.
bool Write(std::FILE* stream, std::string_view text);

// False when the stream has met an error, or what it still held could not be written.
bool Close(File file);

// The bytes of a regular file. A device or a pipe, which may never end, is refused.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Creates or replaces a file; false when opening, writing or closing fails.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view text);
bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// 0 for a file that is not there.
std::int64_t FileSize(const std::filesystem::path& path);

bool RemoveFile(const std::filesystem::path& path);

// Puts a file under another name in one step, in place of any file of that name.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether the name is known to the file system; a folder counts. No "insert a disk" box is shown.
bool PathExists(const std::filesystem::path& path);

// Whether a file in a shared folder may be trusted: a regular file, not a link, that the current user owns.
// On Windows, where each user has a temporary folder of their own, any regular file.
bool IsOwnRegularFile(const std::filesystem::path& path);

// Whether this is a folder in which no other user can make, replace or remove a file. On Windows, any folder.
bool IsOwnFolder(const std::filesystem::path& path);

// A name that a folder lists, and whether it is a folder, through a link too.
struct ListedName {
  std::filesystem::path::string_type name;
  bool is_folder = false;
};

// The names of a folder but "." and "..", in the order that the system gives; nothing when it cannot be read, as when
// it is not there or is a file. Faster than a directory iterator, which makes a whole path of each name.
std::optional<std::vector<ListedName>> ListFolderNames(const std::filesystem::path& folder);

// What tells one file from the others on this machine: two paths of one file, through links or not, give the same.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  // An order of no meaning, for sets of them.
  auto operator<=>(const FileIdentity&) const = default;
};

// Nothing when the file cannot be asked.
std::optional<FileIdentity> GetFileIdentity(const std::filesystem::path& path);

// Whether a path means the same whatever the current folder and drive are.
bool IsFullPath(const std::filesystem::path& path);

// The system's folder for temporary files.
std::filesystem::path TempFolder();

// The folder of the library or program that holds this code.
std::filesystem::path ModuleFolder();

std::uint32_t ProcessId();

// The process, the time and a random number, in hexadecimal and joined by '_': a name for a file in a shared folder.
std::string UnforeseeableName();

// A new folder that only the current user can enter. It is removed with all that it holds.
class PrivateFolder {
 public:
  // The name is `prefix` and random characters. Nothing when the folder cannot be made.
  static std::optional<PrivateFolder> Make(const std::filesystem::path& parent, std::string_view prefix);

  PrivateFolder(PrivateFolder&& other) noexcept { path_.swap(other.path_); }
  PrivateFolder& operator=(PrivateFolder&& other) noexcept {
    path_.swap(other.path_);
    return *this;
  }
  ~PrivateFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit PrivateFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path path_;
};

}  // namespace ostrel::platform
