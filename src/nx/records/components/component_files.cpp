#include "nx/records/components/component_files.h"

#include <string>

#include "platform/encoding.h"
#include "runtime/config.h"
#include "runtime/file_services.h"

namespace ostrel {

std::filesystem::path UgComponentFileLocator::Locate(const std::filesystem::path& component) {
  if (!component.has_filename() || FileExists(component)) return component;
  for (const std::filesystem::path& folder : Folders()) {
    std::filesystem::path candidate = folder / component.filename();
    if (FileExists(candidate)) return candidate;
  }
  return component;
}

const std::vector<std::filesystem::path>& UgComponentFileLocator::Folders() {
  if (folders_) return *folders_;
  std::vector<std::filesystem::path>& folders = folders_.emplace();
  CollectSubFolders(assembly_, folders);
  for (const std::string& folder : CurrentOptions().directories) {
    if (!folder.empty()) CollectSubFolders(platform::ToPath(folder) / "", folders);
  }
  return folders;
}

}  // namespace ostrel
