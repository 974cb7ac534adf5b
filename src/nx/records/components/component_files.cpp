// The one search for the files of components through the search folders, which the drawings and the reader share.
#include "nx/records/components/component_files.h"

#include <string>

#include "nx/records/assembly/file_search.h"
#include "platform/encoding.h"
#include "runtime/config.h"
#include "runtime/file_services.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostSearchFolders = 501;

enum class SearchPart { Configured, BelowConfigured, Assembly };
constexpr std::size_t kSearchParts = 3;

// Appends one part of the list. The bound counts the whole list, with the parts before.
void AppendSearchFolders(SearchPart part, const fs::path& path, std::vector<fs::path>& folders) {
  std::vector<fs::path> tops;
  for (const std::string& folder : CurrentOptions().directories) {
    if (!folder.empty()) tops.push_back(platform::ToPath(folder) / "");
  }
  switch (part) {
    case SearchPart::Configured:
      folders.insert(folders.end(), tops.begin(), tops.end());
      break;
    case SearchPart::BelowConfigured:
      for (const fs::path& top : tops) CollectFoldersBelow(top, folders, kMostSearchFolders);
      break;
    case SearchPart::Assembly:
      CollectSubFolders(path, folders, kMostSearchFolders);
      break;
  }
}

}  // namespace

std::vector<fs::path> CollectSearchFolders(const fs::path& path) {
  std::vector<fs::path> folders;
  for (std::size_t part = 0; part < kSearchParts; ++part)
    AppendSearchFolders(static_cast<SearchPart>(part), path, folders);
  return folders;
}

fs::path UgComponentFileLocator::Locate(const fs::path& component) {
  if (!component.has_filename() || FileExists(component)) return component;
  for (std::size_t next = 0; next < folders_.size() || WalkFurther(); ++next) {
    const fs::path candidate = FindUgComponentFile(folders_[next], component);
    if (FileExists(candidate)) return candidate;
  }
  return component;
}

bool UgComponentFileLocator::WalkFurther() {
  const std::size_t known = folders_.size();
  while (folders_.size() == known && parts_ < kSearchParts) {
    AppendSearchFolders(static_cast<SearchPart>(parts_++), assembly_, folders_);
  }
  return folders_.size() > known;
}

}  // namespace ostrel
