// File operations that the driver and the readers share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace ostrel {

enum class CopyResult { Copied = 0, SourceUnreadable = -1, DestinationUnwritable = -2 };

// An empty source counts as unreadable, and nothing is created for it.
[[nodiscard]] CopyResult CopyFile(const std::filesystem::path& destination, const std::filesystem::path& source);

// A folder counts; an empty name does not.
bool FileExists(const std::filesystem::path& path);

// One name of a folder, as the system gives it, and whether it is a folder itself.
using FolderEntry = platform::ListedName;

// The names of a folder, in no set order; none when it cannot be read. While listings are kept, each folder is read
// from the disk once: the search for components looks into the same folders again and again, and a folder of 20,000
// entries takes milliseconds to read.
std::shared_ptr<const std::vector<FolderEntry>> ListFolder(const std::filesystem::path& folder);

// Whether the folder's names can be read: not when it is not there, is a file, or may not be read. Asked of the listing
// that `ListFolder` gives.
bool CanListFolder(const std::filesystem::path& folder);

// "lib/" is "lib": the folder that a path with a closing separator names.
std::filesystem::path WithoutClosingSeparator(const std::filesystem::path& folder);

// The last name of the folder, in text order, that is `name` with its letters a to z in any case.
std::optional<std::filesystem::path> FindNameInAnyCase(const std::filesystem::path& folder,
                                                       const std::filesystem::path& name);

// Whether the system finds `file`, an existing file, by its name in other capitals too, as Windows does: then it finds
// every name of that folder so, and a look for a name in any case needs no listing. False for a name without a letter.
bool FindsNamesInAnyCase(const std::filesystem::path& file);

// Keeps the listings of folders while it lives, from the start of a conversion or a search through an assembly to its
// end; the outermost one forgets them at both ends. Without one, each look reads the folder anew, as files come and go.
class KeptFolderListings {
 public:
  KeptFolderListings();
  ~KeptFolderListings();
  KeptFolderListings(const KeptFolderListings&) = delete;
  KeptFolderListings& operator=(const KeptFolderListings&) = delete;
};

// The folders below a folder, depth first and by name, each with a closing separator, one at a time: a search that
// stops at the first folder holding a file lists no folder beyond it. A folder is listed only when the walk goes on
// below it. A folder is gone into once, known by its identity: a link to one that the walk has been in, above or
// beside, is not followed.
class FolderWalk {
 public:
  enum class Start { Below, WithTheFolder };
  // The folders that walks have gone into. A walk that takes over those of others goes into none of them again.
  using Entered = std::set<platform::FileIdentity>;

  FolderWalk(const std::filesystem::path& folder, Start start, Entered entered = {});

  // Nothing once every folder has come.
  std::optional<std::filesystem::path> Next();

  // The folders that the walk has gone into, for a walk that follows it. Those that it has not walked to their end, as
  // when it is left before its end, are not among them: a walk that follows may still go below them.
  Entered TakeEntered() &&;

 private:
  struct Level {
    std::filesystem::path folder;
    std::optional<platform::FileIdentity> identity;
    // Its names, read when the walk first goes below it, and those of its folders that are still to come.
    std::shared_ptr<const std::vector<FolderEntry>> listing;
    std::vector<const std::filesystem::path::string_type*> coming;
    bool read = false;
  };

  // Goes into the folder unless a walk has been in it.
  bool Enter(const std::filesystem::path& folder);
  void ReadComing(Level& level);

  Entered entered_;
  std::vector<Level> levels_;
  // With `WithTheFolder`, the folder itself, which comes first.
  std::optional<std::filesystem::path> first_;
};

inline bool GetFilePos(std::FILE* stream, std::fpos_t& position) { return std::fgetpos(stream, &position) == 0; }
inline bool SetFilePos(std::FILE* stream, const std::fpos_t& position) { return std::fsetpos(stream, &position) == 0; }

}  // namespace ostrel
