// Finding the files of an assembly's components when they are no longer where the assembly says.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace ostrel {

class UgComponentFileLocator {
 public:
  explicit UgComponentFileLocator(std::filesystem::path assembly) : assembly_(std::move(assembly)) {}

  // The path itself when that file exists. Otherwise the first file of that name in or below the assembly's folder or
  // one of the configuration's search folders, and failing that the path itself again.
  std::filesystem::path Locate(const std::filesystem::path& component);

 private:
  const std::vector<std::filesystem::path>& Folders();

  std::filesystem::path assembly_;
  std::optional<std::vector<std::filesystem::path>> folders_;  // Walking the disk is put off until it is needed.
};

}  // namespace ostrel
