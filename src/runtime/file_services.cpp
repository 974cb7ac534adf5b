// Copying files and walking folders.
#include "runtime/file_services.h"

#include <algorithm>

#include "platform/files.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

fs::path OrCurrentFolder(const fs::path& folder) { return folder.empty() ? "." : folder; }

std::vector<fs::path> SubFolderNames(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code error;
  for (fs::directory_iterator entry(OrCurrentFolder(folder), error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_directory(ignored)) names.push_back(entry->path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Descend(const fs::path& folder, std::vector<fs::path>& descent, std::vector<fs::path>& folders, std::size_t most) {
  const auto is_this_folder = [&](const fs::path& above) {
    std::error_code ignored;
    return fs::equivalent(above, folder, ignored);
  };
  if (folders.size() >= most || std::ranges::any_of(descent, is_this_folder)) return;
  folders.push_back(folder / "");
  descent.push_back(OrCurrentFolder(folder));
  for (const fs::path& name : SubFolderNames(folder)) Descend(folder / name, descent, folders, most);
  descent.pop_back();
}

}  // namespace

CopyResult CopyFile(const fs::path& destination, const fs::path& source) {
  const auto bytes = platform::ReadWholeFile(source);
  if (!bytes || bytes->empty()) return CopyResult::SourceUnreadable;
  return platform::WriteWholeFile(destination, *bytes) ? CopyResult::Copied : CopyResult::DestinationUnwritable;
}

bool FileExists(const fs::path& path) { return !path.empty() && platform::PathExists(path); }

void CollectSubFolders(const fs::path& path, std::vector<fs::path>& folders, std::size_t most) {
  std::vector<fs::path> descent;
  Descend(path.parent_path(), descent, folders, most);
}

void CollectFoldersBelow(const fs::path& folder, std::vector<fs::path>& folders, std::size_t most) {
  std::vector<fs::path> descent{OrCurrentFolder(folder)};
  for (const fs::path& name : SubFolderNames(folder)) Descend(folder / name, descent, folders, most);
}

}  // namespace ostrel
