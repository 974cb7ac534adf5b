// Finding the files of components that are no longer where their assembly says.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "nx/reader/components/component.h"

namespace ostrel {

// The file of a name that does not exist: the product reference itself, or else the file in those sub-folders of the
// name's folder in which the reference ends, the shortest first. Nothing when the name exists, or none is found.
std::optional<Zel_String> FindFileBySubfolders(const Zel_String& name, const Zel_String& product_reference);

// The search folders of the configuration, the folders below them, and then the folder of `path` with those below it.
// The list ends once it holds more than 500.
std::vector<std::filesystem::path> CollectSearchFolders(const std::filesystem::path& path);

class ComponentFileSearch {
 public:
  explicit ComponentFileSearch(std::filesystem::path root) : root_(std::move(root)) {}

  // The path itself when that file exists, else the first file of its name in the search folders, else the path again.
  std::filesystem::path FindComponentFile(const std::filesystem::path& path);

  // Gives each component of the tree whose file is found elsewhere that path as its name and its help name.
  void ResolveComponentFiles(Zel_Component& component);

 private:
  std::filesystem::path root_;
  std::optional<std::vector<std::filesystem::path>> folders_;  // Walking the disk is put off until it is needed.
  std::map<std::filesystem::path, std::filesystem::path> found_;
};

}  // namespace ostrel
