// The one search for the files of components through the search folders, which the drawings and the reader share.
#include "nx/records/components/component_files.h"

#include <string>

#include "nx/records/assembly/file_search.h"
#include "platform/encoding.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The bound counts the whole list, the configured folders too.
constexpr std::size_t kMostSearchFolders = 501;

}  // namespace

// Read when the list is first walked: the configuration is set by then.
std::vector<UgSearchFolders::Start> UgSearchFolders::SearchStarts(const fs::path& assembly) {
  std::vector<fs::path> tops;
  for (const std::string& folder : CurrentOptions().directories) {
    if (!folder.empty()) tops.push_back(platform::ToPath(folder) / "");
  }
  std::vector<Start> starts;
  for (const fs::path& top : tops) starts.push_back({top, std::nullopt});
  for (const fs::path& top : tops) starts.push_back({top, FolderWalk::Start::Below});
  starts.push_back({assembly.parent_path(), FolderWalk::Start::WithTheFolder});
  return starts;
}

const fs::path* UgSearchFolders::At(std::size_t index) {
  while (index >= folders_.size()) {
    if (!WalkFurther()) return nullptr;
  }
  return &folders_[index];
}

bool UgSearchFolders::WalkFurther() {
  if (!starts_) starts_ = SearchStarts(assembly_);
  while (walk_ || next_start_ < starts_->size()) {
    if (walk_) {
      std::optional<fs::path> folder;
      if (folders_.size() < kMostSearchFolders) folder = walk_->Next();
      if (folder) {
        folders_.push_back(std::move(*folder));
        return true;
      }
      walk_.reset();
      continue;
    }
    const Start& start = (*starts_)[next_start_++];
    if (!start.walk) {
      folders_.push_back(start.folder);
      return true;
    }
    walk_.emplace(start.folder, *start.walk);
  }
  return false;
}

std::vector<fs::path> CollectSearchFolders(const fs::path& assembly) {
  UgSearchFolders list(assembly);
  std::vector<fs::path> folders;
  for (std::size_t index = 0; const fs::path* folder = list.At(index); ++index) folders.push_back(*folder);
  return folders;
}

fs::path UgComponentFileLocator::Locate(const fs::path& component) {
  if (!component.has_filename() || FileExists(component)) return component;
  for (std::size_t index = 0; const fs::path* folder = folders_.At(index); ++index) {
    const fs::path candidate = FindUgComponentFile(*folder, component);
    if (FileExists(candidate)) return candidate;
  }
  return component;
}

}  // namespace ostrel
