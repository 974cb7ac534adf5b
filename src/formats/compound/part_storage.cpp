// Listing the pictures of a part's compound document.
#include "formats/compound/part_storage.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace ostrel {
namespace {

// The siblings of `first`, each once: its chain of right links, its chain of left links, then all the others.
std::vector<const CompoundDirEntry*> ListSiblings(const std::vector<CompoundDirEntry>& entries, std::int32_t first) {
  std::vector<const CompoundDirEntry*> siblings;
  std::vector<bool> seen(entries.size());
  const auto add_chain = [&](std::int32_t number, std::int32_t CompoundDirEntry::*link) {
    for (auto index = static_cast<std::uint32_t>(number); index < entries.size() && !seen[index];
         index = static_cast<std::uint32_t>(entries[index].*link)) {
      seen[index] = true;
      siblings.push_back(&entries[index]);
    }
  };
  add_chain(first, &CompoundDirEntry::right);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    add_chain(siblings[i]->left, &CompoundDirEntry::left);
    add_chain(siblings[i]->right, &CompoundDirEntry::right);
  }
  return siblings;
}

// Sound streams do not share blocks, so the reading stops once they add up to more than the file.
std::vector<CompoundPicture> ReadPictures(CompoundFileState& file, std::vector<CompoundStreamPath> streams) {
  std::vector<CompoundPicture> pictures;
  std::int64_t total = 0;
  for (CompoundStreamPath& stream : streams) {
    if (total > file.blocks.file_size()) break;
    pictures.push_back({std::move(stream.path), ReadCompoundStream(file, stream.entry).value_or(Bytes())});
    total += static_cast<std::int64_t>(pictures.back().data.capacity());
  }
  return pictures;
}

}  // namespace

bool HasUgPartStorage(const std::filesystem::path& path) {
  const std::optional<CompoundFileState> file = OpenCompoundFile(path);
  return file && FindCompoundEntryByPath(*file, kUgPartStreamName);
}

std::vector<CompoundPicture> ListDrawingPreviewStreams(CompoundFileState& file) {
  const std::optional<std::int32_t> drawings = FindCompoundStorage(file, "drawings");
  if (!drawings) return {};
  const std::int32_t first_sheet = file.entries[static_cast<std::size_t>(*drawings)].child;
  std::vector<CompoundStreamPath> streams;
  for (const CompoundDirEntry* sheet : ListSiblings(file.entries, first_sheet)) {
    if (sheet->child >= 0) streams.push_back({NarrowCompoundName(*sheet), sheet->child});
  }
  return ReadPictures(file, std::move(streams));
}

std::vector<CompoundPicture> ListImageStreams(CompoundFileState& file, std::string_view storage_path) {
  if (!FindCompoundStorage(file, "images")) return {};
  return ReadPictures(file, CollectCompoundPathsContaining(file, storage_path));
}

}  // namespace ostrel
