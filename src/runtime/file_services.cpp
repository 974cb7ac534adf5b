// Copying files and walking folders.
#include "runtime/file_services.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/files.h"
#include "util/text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

fs::path OrCurrentFolder(const fs::path& folder) { return folder.empty() ? "." : folder; }

struct FolderListing {
  std::vector<FolderEntry> entries;
  bool readable = true;
  // The answers to the names in capitals looked for so far.
  std::unordered_map<fs::path::string_type, std::optional<std::size_t>> answers;
  // By the name in capitals: the last entry of that name in text order, made once enough names have been looked for.
  std::unordered_map<fs::path::string_type, std::size_t> by_name_in_any_case;
  bool indexed = false;
};

struct FolderListings {
  int keepers = 0;
  std::map<fs::path, std::shared_ptr<FolderListing>> folders;
  // By folder, whether the system finds its names in any case: asked once, as on a shared drive each question is a
  // round trip.
  std::map<fs::path, bool> finds_in_any_case;

  void Forget() {
    folders.clear();
    finds_in_any_case.clear();
  }
};

FolderListings& CurrentFolderListings() {
  static FolderListings listings;
  return listings;
}

FolderListing ReadFolder(const fs::path& folder) {
  std::optional<std::vector<FolderEntry>> entries = platform::ListFolderNames(folder);
  if (!entries) return {.readable = false};
  return {.entries = std::move(*entries)};
}

std::shared_ptr<FolderListing> Listing(const fs::path& folder) {
  FolderListings& listings = CurrentFolderListings();
  if (listings.keepers == 0) return std::make_shared<FolderListing>(ReadFolder(folder));
  std::shared_ptr<FolderListing>& kept = listings.folders[WithoutClosingSeparator(folder)];
  if (!kept) kept = std::make_shared<FolderListing>(ReadFolder(folder));
  return kept;
}

// A look through 20,000 names takes a tenth of a millisecond and an index of them a few, so the first names are looked
// for one by one: an assembly beside a big folder most often asks it for one or two.
constexpr std::size_t kLooksBeforeIndex = 8;

fs::path::string_type InCapitals(fs::path::string_type name) {
  for (auto& character : name) character = ToUpper(character);
  return name;
}

bool SameInAnyCase(const fs::path::string_type& name, const fs::path::string_type& capitals) {
  return std::ranges::equal(name, capitals, [](auto left, auto right) { return ToUpper(left) == right; });
}

void IndexInAnyCase(FolderListing& listing) {
  listing.indexed = true;
  listing.by_name_in_any_case.reserve(listing.entries.size());
  for (std::size_t entry = 0; entry < listing.entries.size(); ++entry) {
    const auto [known, is_new] =
        listing.by_name_in_any_case.try_emplace(InCapitals(listing.entries[entry].name), entry);
    if (!is_new && listing.entries[known->second].name < listing.entries[entry].name) known->second = entry;
  }
}

std::optional<std::size_t> LookThrough(const FolderListing& listing, const fs::path::string_type& capitals) {
  std::optional<std::size_t> last;
  for (std::size_t entry = 0; entry < listing.entries.size(); ++entry) {
    const fs::path::string_type& name = listing.entries[entry].name;
    if (SameInAnyCase(name, capitals) && (!last || listing.entries[*last].name < name)) last = entry;
  }
  return last;
}

// The letters a to z in the other case.
fs::path::string_type InOtherCase(fs::path::string_type name) {
  for (auto& character : name) character = character == ToLower(character) ? ToUpper(character) : ToLower(character);
  return name;
}

// Whether the name in the other case leads to the same file.
bool FindsInOtherCase(const fs::path& file, const fs::path::string_type& other) {
  const std::optional<platform::FileIdentity> identity = platform::GetFileIdentity(file);
  return identity && platform::GetFileIdentity(file.parent_path() / other) == identity;
}

std::optional<std::size_t> FindEntryInAnyCase(FolderListing& listing, const fs::path::string_type& capitals) {
  if (listing.answers.size() >= kLooksBeforeIndex) {
    if (!listing.indexed) IndexInAnyCase(listing);
    const auto found = listing.by_name_in_any_case.find(capitals);
    if (found == listing.by_name_in_any_case.end()) return std::nullopt;
    return found->second;
  }
  const auto [answer, is_new] = listing.answers.try_emplace(capitals);
  if (is_new) answer->second = LookThrough(listing, capitals);
  return answer->second;
}

}  // namespace

fs::path WithoutClosingSeparator(const fs::path& folder) {
  return folder.has_filename() ? folder : folder.parent_path();
}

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

bool CanListFolder(const fs::path& folder) { return Listing(folder)->readable; }

std::optional<fs::path> FindNameInAnyCase(const fs::path& folder, const fs::path& name) {
  const std::shared_ptr<FolderListing> listing = Listing(folder);
  const std::optional<std::size_t> entry = FindEntryInAnyCase(*listing, InCapitals(name.native()));
  if (!entry) return std::nullopt;
  return fs::path(listing->entries[*entry].name);
}

bool FindsNamesInAnyCase(const fs::path& file) {
  const fs::path::string_type other = InOtherCase(file.filename().native());
  if (other == file.filename().native()) return false;
  FolderListings& listings = CurrentFolderListings();
  if (listings.keepers == 0) return FindsInOtherCase(file, other);
  const auto [known, is_new] = listings.finds_in_any_case.try_emplace(file.parent_path());
  if (is_new) known->second = FindsInOtherCase(file, other);
  return known->second;
}

KeptFolderListings::KeptFolderListings() {
  if (CurrentFolderListings().keepers++ == 0) CurrentFolderListings().Forget();
}

KeptFolderListings::~KeptFolderListings() {
  if (--CurrentFolderListings().keepers == 0) CurrentFolderListings().Forget();
}

namespace {

bool ComesAfter(const fs::path::string_type* name, const fs::path::string_type* other) { return *name > *other; }

}  // namespace

FolderWalk::FolderWalk(const fs::path& folder, Start start, Entered entered) : entered_(std::move(entered)) {
  if (start == Start::WithTheFolder) {
    first_ = folder;
  } else {
    Enter(folder);
  }
}

std::optional<fs::path> FolderWalk::Next() {
  if (first_) {
    const fs::path folder = std::move(*first_);
    first_.reset();
    if (Enter(folder)) return folder / "";
  }
  while (!levels_.empty()) {
    Level& level = levels_.back();
    if (!level.read) ReadComing(level);
    if (level.coming.empty()) {
      levels_.pop_back();
      continue;
    }
    std::ranges::pop_heap(level.coming, ComesAfter);
    const fs::path folder = level.folder / *level.coming.back();
    level.coming.pop_back();
    if (Enter(folder)) return folder / "";
  }
  return std::nullopt;
}

bool FolderWalk::Enter(const fs::path& folder) {
  std::optional<platform::FileIdentity> identity = platform::GetFileIdentity(OrCurrentFolder(folder));
  if (identity && !entered_.insert(*identity).second) return false;
  levels_.push_back({folder, identity, {}, {}, false});
  return true;
}

FolderWalk::Entered FolderWalk::TakeEntered() && {
  for (const Level& level : levels_) {
    if (level.identity) entered_.erase(*level.identity);
  }
  levels_.clear();
  return std::move(entered_);
}

// A heap by name, the first on top: a walk that stops early sorts no more of a big folder than it takes.
void FolderWalk::ReadComing(Level& level) {
  level.read = true;
  level.listing = ListFolder(level.folder);
  for (const FolderEntry& entry : *level.listing) {
    if (entry.is_folder) level.coming.push_back(&entry.name);
  }
  std::ranges::make_heap(level.coming, ComesAfter);
}

}  // namespace ostrel
