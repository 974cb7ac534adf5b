// The one search for the files of components through the search folders, which the drawings and the reader share.
#include "nx/records/components/component_files.h"

#include <map>
#include <string>
#include <system_error>
#include <utility>

#include "nx/records/assembly/file_search.h"
#include "platform/encoding.h"
#include "runtime/config.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The bound of each start, which counts its own folder too.
constexpr std::size_t kMostSearchFolders = 501;

// The search of one assembly's folder, and what it found.
struct FolderSearch {
  explicit FolderSearch(const fs::path& assembly) : locator(assembly) {}

  UgComponentFileLocator locator;
  // By the name that was looked for.
  std::map<fs::path, fs::path> found;
};

struct UgComponentFileLocations {
  int keepers = 0;
  // By the assembly's folder and the configured folders: a part that is read under settings of its own, as for the list
  // of its components, searches on its own.
  std::map<std::pair<fs::path, ConfigDirectoryList>, FolderSearch> searches;
  // By the path given for a component that was not found: the starts whose search stopped at its bound.
  std::map<fs::path, std::vector<fs::path>> stopped;
};

UgComponentFileLocations& CurrentLocations() {
  static UgComponentFileLocations locations;
  return locations;
}

std::string Quoted(const fs::path& folder) {
  return "\"" + platform::NarrowText(WithoutClosingSeparator(folder)) + "\"";
}

// A mistyped folder would otherwise show only as components that are not found. Said once in a run, as every warning.
void ReportUnsearchableFolder(const fs::path& folder) {
  const std::string name = "The search folder " + Quoted(folder);
  const fs::path path = WithoutClosingSeparator(folder);
  std::error_code error;
  if (!FileExists(path)) {
    WriteReadReportWarning(name + " is not there; no component is looked for in it.");
  } else if (!fs::is_directory(path, error)) {
    WriteReadReportWarning(name + " is a file, not a folder; no component is looked for in it.");
  } else {
    WriteReadReportWarning(name + " cannot be read; no component is looked for in it.");
  }
}

}  // namespace

// Read when the list is first walked: the configuration is set by then.
std::vector<UgSearchFolders::Start> UgSearchFolders::SearchStarts(const fs::path& assembly) {
  std::vector<fs::path> tops;
  for (const std::string& folder : CurrentOptions().directories) {
    if (!folder.empty()) tops.push_back(platform::ToPath(folder) / "");
  }
  std::vector<Start> starts;
  for (std::size_t top = 0; top < tops.size(); ++top) starts.push_back({tops[top], std::nullopt, top});
  for (std::size_t top = 0; top < tops.size(); ++top) starts.push_back({tops[top], FolderWalk::Start::Below, top});
  starts.push_back({assembly.parent_path(), FolderWalk::Start::WithTheFolder, tops.size()});
  return starts;
}

const fs::path* UgSearchFolders::At(std::size_t index) {
  while (index >= folders_.size()) {
    if (!WalkFurther()) return nullptr;
  }
  return &folders_[index];
}

bool UgSearchFolders::WalkFurther() {
  if (!starts_) {
    starts_ = SearchStarts(assembly_);
    counted_.assign(starts_->back().bound + 1, 0);
  }
  while (walk_ || next_start_ < starts_->size()) {
    if (walk_) {
      if (TakeFromWalk()) return true;
      continue;
    }
    const Start& start = (*starts_)[next_start_++];
    if (counted_[start.bound] >= kMostSearchFolders) continue;
    walk_bound_ = start.bound;
    if (start.walk) {
      walk_.emplace(start.folder, *start.walk, std::move(entered_));
      continue;
    }
    if (!CanListFolder(start.folder)) {
      ReportUnsearchableFolder(start.folder);
      continue;
    }
    // A folder that is configured twice, in two spellings, is listed once.
    const std::optional<platform::FileIdentity> identity = platform::GetFileIdentity(start.folder);
    if (identity && !listed_alone_.insert(*identity).second) continue;
    List(start.folder);
    return true;
  }
  return false;
}

// A walk ends at its bound too; what it has not walked to the end, a later start may still walk. A walk that has a
// folder beyond its bound stopped there.
bool UgSearchFolders::TakeFromWalk() {
  const bool at_bound = counted_[walk_bound_] >= kMostSearchFolders;
  std::optional<fs::path> folder = walk_->Next();
  if (folder && !at_bound) {
    List(std::move(*folder));
    return true;
  }
  if (folder) stopped_.push_back((*starts_)[next_start_ - 1].folder);
  entered_ = std::move(*walk_).TakeEntered();
  walk_.reset();
  return false;
}

void UgSearchFolders::List(fs::path folder) {
  folders_.push_back(std::move(folder));
  ++counted_[walk_bound_];
}

std::vector<fs::path> CollectSearchFolders(const fs::path& assembly) {
  UgSearchFolders list(assembly);
  std::vector<fs::path> folders;
  for (std::size_t index = 0; const fs::path* folder = list.At(index); ++index) folders.push_back(*folder);
  return folders;
}

KeptUgComponentFiles::KeptUgComponentFiles() {
  UgComponentFileLocations& locations = CurrentLocations();
  if (locations.keepers++ > 0) return;
  // What an earlier run found, and where its searches stopped, tells nothing of this one.
  locations.searches.clear();
  locations.stopped.clear();
}

KeptUgComponentFiles::~KeptUgComponentFiles() {
  if (--CurrentLocations().keepers == 0) CurrentLocations().searches.clear();
}

fs::path LocateUgComponentFile(const fs::path& assembly, const fs::path& stored) {
  // Beside the assembly, a path without a file name is the assembly's folder, which is no component.
  if (!stored.has_filename()) return stored;
  const fs::path beside = FindUgComponentFile(assembly, stored);
  if (!beside.has_filename() || FileExists(beside)) return beside;
  UgComponentFileLocations& locations = CurrentLocations();
  if (locations.keepers == 0) return UgComponentFileLocator(assembly).Locate(beside);
  const std::pair key(assembly.parent_path(), CurrentOptions().directories);
  FolderSearch& search = locations.searches.try_emplace(key, assembly).first->second;
  const auto [known, is_new] = search.found.try_emplace(beside.filename());
  if (is_new) {
    known->second = search.locator.Locate(beside);
    const std::vector<fs::path>& stopped = search.locator.StoppedAtBound();
    if (!FileExists(known->second) && !stopped.empty()) locations.stopped[known->second] = stopped;
  }
  return known->second;
}

void ReportMissingUgComponent(const fs::path& file) {
  std::string why;
  const UgComponentFileLocations& locations = CurrentLocations();
  if (const auto stopped = locations.stopped.find(file); stopped != locations.stopped.end()) {
    for (const fs::path& folder : stopped->second) why += (why.empty() ? "" : ", and in and below ") + Quoted(folder);
    why = "; the search went through no more than " + std::to_string(kMostSearchFolders) + " folders in and below " +
          why + ", and stopped there";
  }
  WriteReadReportWarning("The component " + platform::NarrowText(file.filename()) + " was not found, and is left out" +
                         why + ".");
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
