// Finding the files of components that are no longer where their assembly says.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "nx/reader/components/component.h"
#include "nx/records/components/component_files.h"
#include "runtime/file_services.h"

namespace ostrel {

// The file of a name that does not exist: the product reference itself, or else the file in those sub-folders of the
// name's folder in which the reference ends, the shortest first. Nothing when the name exists, or none is found.
std::optional<Zel_String> FindFileBySubfolders(const Zel_String& name, const Zel_String& product_reference);

class ComponentFileSearch {
 public:
  explicit ComponentFileSearch(std::filesystem::path root) : locator_(std::move(root)) {}

  // The path itself when that file exists, else the first file of its name in the search folders, else the path again.
  std::filesystem::path FindComponentFile(const std::filesystem::path& path);

  // Gives each component of the tree whose file is found elsewhere that path as its name and its help name.
  void ResolveComponentFiles(Zel_Component& component);

 private:
  KeptFolderListings listings_;
  UgComponentFileLocator locator_;
  std::map<std::filesystem::path, std::filesystem::path> found_;
};

}  // namespace ostrel
