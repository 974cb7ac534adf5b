// Finding the files of an assembly's components when they are no longer where the assembly says.
#pragma once

#include <cstddef>
#include <filesystem>
#include <utility>
#include <vector>

namespace ostrel {

// The search folders of the configuration, the folders below them, and then the folder of `path` with those below it.
// The list ends once it holds more than 500, so that a folder with thousands below it, or a shared drive, costs no
// more than a look at those.
std::vector<std::filesystem::path> CollectSearchFolders(const std::filesystem::path& path);

class UgComponentFileLocator {
 public:
  explicit UgComponentFileLocator(std::filesystem::path assembly) : assembly_(std::move(assembly)) {}

  // The path itself when that file exists. Otherwise the first file of that name, in any case, in the folders that
  // `CollectSearchFolders` gives for the assembly; and failing that the path itself again.
  std::filesystem::path Locate(const std::filesystem::path& component);

 private:
  // Appends the next part of the list that holds a folder; false when no part is left.
  bool WalkFurther();

  std::filesystem::path assembly_;
  // The list is walked on the disk part by part, and only as far as a file has been looked for.
  std::vector<std::filesystem::path> folders_;
  std::size_t parts_ = 0;
};

}  // namespace ostrel
