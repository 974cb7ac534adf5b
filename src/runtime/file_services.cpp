// Copying files and walking folders.
#include "runtime/file_services.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/encoding.h"
#include "platform/files.h"
#include "util/text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

fs::path OrCurrentFolder(const fs::path& folder) { return folder.empty() ? "." : folder; }

struct FolderListing {
  std::vector<FolderEntry> entries;
  // By the name in capitals: the last entry of that name in text order. Made on the first look for a name.
  std::unordered_map<std::string, std::size_t> by_name_in_any_case;
  bool indexed = false;
};

struct FolderListings {
  int keepers = 0;
  std::map<fs::path, std::shared_ptr<FolderListing>> folders;
};

FolderListings& CurrentFolderListings() {
  static FolderListings listings;
  return listings;
}

FolderListing ReadFolder(const fs::path& folder) {
  FolderListing listing;
  for (platform::ListedName& listed : platform::ListFolderNames(folder)) {
    fs::path name(std::move(listed.name));
    std::string text = platform::NarrowText(name);
    listing.entries.push_back({std::move(name), std::move(text), listed.is_folder});
  }
  return listing;
}

// The names of one folder are single elements, which order as their texts do.
bool ComesBefore(const fs::path& name, const fs::path& other) { return name.native() < other.native(); }

std::shared_ptr<FolderListing> Listing(const fs::path& folder) {
  FolderListings& listings = CurrentFolderListings();
  if (listings.keepers == 0) return std::make_shared<FolderListing>(ReadFolder(folder));
  std::shared_ptr<FolderListing>& kept = listings.folders[folder];
  if (!kept) kept = std::make_shared<FolderListing>(ReadFolder(folder));
  return kept;
}

// A link back to a folder on the way down is known by the identity of the folder, which each folder is asked once.
struct Descent {
  std::vector<platform::FileIdentity> above;

  bool Holds(const std::optional<platform::FileIdentity>& identity) const {
    return identity && std::ranges::count(above, *identity) != 0;
  }
};

void Descend(const fs::path& folder, Descent& descent, std::vector<fs::path>& folders, std::size_t most);

// Depth first, and by name.
void DescendInto(const fs::path& folder, Descent& descent, std::vector<fs::path>& folders, std::size_t most) {
  const auto entries = ListFolder(folder);
  std::vector<fs::path> names;
  for (const FolderEntry& entry : *entries) {
    if (entry.is_folder) names.push_back(entry.name);
  }
  std::ranges::sort(names, ComesBefore);
  for (const fs::path& name : names) Descend(folder / name, descent, folders, most);
}

void Descend(const fs::path& folder, Descent& descent, std::vector<fs::path>& folders, std::size_t most) {
  if (folders.size() >= most) return;
  const std::optional<platform::FileIdentity> identity = platform::GetFileIdentity(OrCurrentFolder(folder));
  if (descent.Holds(identity)) return;
  folders.push_back(folder / "");
  if (identity) descent.above.push_back(*identity);
  DescendInto(folder, descent, folders, most);
  if (identity) descent.above.pop_back();
}

}  // namespace

CopyResult CopyFile(const fs::path& destination, const fs::path& source) {
  const auto bytes = platform::ReadWholeFile(source);
  if (!bytes || bytes->empty()) return CopyResult::SourceUnreadable;
  return platform::WriteWholeFile(destination, *bytes) ? CopyResult::Copied : CopyResult::DestinationUnwritable;
}

bool FileExists(const fs::path& path) { return !path.empty() && platform::PathExists(path); }

std::shared_ptr<const std::vector<FolderEntry>> ListFolder(const fs::path& folder) {
  std::shared_ptr<FolderListing> listing = Listing(folder);
  return {listing, &listing->entries};
}

std::optional<fs::path> FindNameInAnyCase(const fs::path& folder, std::string_view name) {
  const std::shared_ptr<FolderListing> listing = Listing(folder);
  if (!listing->indexed) {
    for (std::size_t entry = 0; entry < listing->entries.size(); ++entry) {
      const auto [known, is_new] =
          listing->by_name_in_any_case.try_emplace(ToUpper(listing->entries[entry].text), entry);
      if (!is_new && ComesBefore(listing->entries[known->second].name, listing->entries[entry].name))
        known->second = entry;
    }
    listing->indexed = true;
  }
  const auto found = listing->by_name_in_any_case.find(ToUpper(name));
  if (found == listing->by_name_in_any_case.end()) return std::nullopt;
  return listing->entries[found->second].name;
}

KeptFolderListings::KeptFolderListings() {
  if (CurrentFolderListings().keepers++ == 0) CurrentFolderListings().folders.clear();
}

KeptFolderListings::~KeptFolderListings() {
  if (--CurrentFolderListings().keepers == 0) CurrentFolderListings().folders.clear();
}

void CollectSubFolders(const fs::path& path, std::vector<fs::path>& folders, std::size_t most) {
  Descent descent;
  Descend(path.parent_path(), descent, folders, most);
}

void CollectFoldersBelow(const fs::path& folder, std::vector<fs::path>& folders, std::size_t most) {
  Descent descent;
  if (const auto identity = platform::GetFileIdentity(OrCurrentFolder(folder))) descent.above.push_back(*identity);
  DescendInto(folder, descent, folders, most);
}

}  // namespace ostrel
