// Finding the files of an assembly's components when they are no longer where the assembly says.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/file_services.h"

namespace ostrel {

// The search folders of the configuration, the folders below them, and then the folder of the assembly with those
// below it. Each configured folder with those below it, and the assembly's folder with those below it, make a start of
// their own with a bound of its own, so that no start can use up the folders of another: each lists no more than 501,
// and a folder with thousands below it, or a shared drive, costs no more than a look at those. A folder that a start
// has walked, known by its identity, is not walked again, through a link or from another start. The list is walked on
// the disk one folder at a time, only as far as it is asked for.
class UgSearchFolders {
 public:
  explicit UgSearchFolders(std::filesystem::path assembly) : assembly_(std::move(assembly)) {}

  // The folder at that place of the list, walking on to it; nothing past the end. The next call may move it. A
  // configured folder that cannot be searched is left out, with a warning.
  const std::filesystem::path* At(std::size_t index);

  // The folders whose start has stopped at its bound, so far: the whole list, once it has been walked to its end.
  const std::vector<std::filesystem::path>& StoppedAtBound() const { return stopped_; }

 private:
  struct Start {
    std::filesystem::path folder;
    // Nothing for the folder alone.
    std::optional<FolderWalk::Start> walk;
    // Which of the starts' bounds it counts against.
    std::size_t bound = 0;
  };

  static std::vector<Start> SearchStarts(const std::filesystem::path& assembly);
  bool WalkFurther();
  bool TakeFromWalk();
  void List(std::filesystem::path folder);

  std::filesystem::path assembly_;
  std::optional<std::vector<Start>> starts_;
  std::size_t next_start_ = 0;
  std::optional<FolderWalk> walk_;
  // The bound that the start under way counts against.
  std::size_t walk_bound_ = 0;
  // The folders that the walks so far have gone into, while none is under way.
  FolderWalk::Entered entered_;
  // The configured folders listed by themselves.
  FolderWalk::Entered listed_alone_;
  // By bound, how many folders count against it.
  std::vector<std::size_t> counted_;
  std::vector<std::filesystem::path> folders_;
  std::vector<std::filesystem::path> stopped_;
};

// The whole list, walked at once, for a look at it.
std::vector<std::filesystem::path> CollectSearchFolders(const std::filesystem::path& assembly);

// Keeps, while it lives, where the files of components were found, so that all that ask in a conversion, the component
// tree and the part walk, find each component once and in one place; and the listings of folders with them. The
// outermost one forgets them at both ends.
class KeptUgComponentFiles {
 public:
  KeptUgComponentFiles();
  ~KeptUgComponentFiles();
  KeptUgComponentFiles(const KeptUgComponentFiles&) = delete;
  KeptUgComponentFiles& operator=(const KeptUgComponentFiles&) = delete;

 private:
  KeptFolderListings listings_;
};

// The file of a component that an assembly stores at a path: that of `FindUgComponentFile` when it exists, else the
// first that `UgComponentFileLocator` finds for the assembly, else the path beside the assembly. While a
// `KeptUgComponentFiles` lives, each name is looked for once for an assembly's folder.
std::filesystem::path LocateUgComponentFile(const std::filesystem::path& assembly, const std::filesystem::path& stored);

// The warning for a component whose file, as `LocateUgComponentFile` gave it, is not there. Where that search stopped
// at its bound, it says so, and names the folders below which it stopped.
void ReportMissingUgComponent(const std::filesystem::path& file);

class UgComponentFileLocator {
 public:
  explicit UgComponentFileLocator(std::filesystem::path assembly) : folders_(std::move(assembly)) {}

  // The path itself when that file exists. Otherwise the first file of that name, in any case, in the folders of
  // `UgSearchFolders` for the assembly; and failing that the path itself again.
  std::filesystem::path Locate(const std::filesystem::path& component);

  // After a search that found nothing: the folders below which it stopped at its bound.
  const std::vector<std::filesystem::path>& StoppedAtBound() const { return folders_.StoppedAtBound(); }

 private:
  UgSearchFolders folders_;
};

}  // namespace ostrel
