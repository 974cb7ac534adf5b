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
// below it. The list ends once it holds more than 500, so that a folder with thousands below it, or a shared drive,
// costs no more than a look at those. It is walked on the disk one folder at a time, only as far as it is asked for.
class UgSearchFolders {
 public:
  explicit UgSearchFolders(std::filesystem::path assembly) : assembly_(std::move(assembly)) {}

  // The folder at that place of the list, walking on to it; nothing past the end. The next call may move it.
  const std::filesystem::path* At(std::size_t index);

 private:
  struct Start {
    std::filesystem::path folder;
    // Nothing for the folder alone.
    std::optional<FolderWalk::Start> walk;
  };

  static std::vector<Start> SearchStarts(const std::filesystem::path& assembly);
  bool WalkFurther();

  std::filesystem::path assembly_;
  std::optional<std::vector<Start>> starts_;
  std::size_t next_start_ = 0;
  std::optional<FolderWalk> walk_;
  std::vector<std::filesystem::path> folders_;
};

// The whole list, walked at once, for a look at it.
std::vector<std::filesystem::path> CollectSearchFolders(const std::filesystem::path& assembly);

class UgComponentFileLocator {
 public:
  explicit UgComponentFileLocator(std::filesystem::path assembly) : folders_(std::move(assembly)) {}

  // The path itself when that file exists. Otherwise the first file of that name, in any case, in the folders of
  // `UgSearchFolders` for the assembly; and failing that the path itself again.
  std::filesystem::path Locate(const std::filesystem::path& component);

 private:
  UgSearchFolders folders_;
};

}  // namespace ostrel
