// OLE compound documents: a tree of storages and streams in a file of chained blocks. They are read with plain file
// access, the same on every system, and never whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/compound/block_file.h"
#include "util/byte_view.h"

namespace ostrel {

enum class CompoundEntryType : std::int8_t { Empty = 0, Storage = 1, Stream = 2, Root = 5 };

// Entries are numbered in the order of the directory; the root is entry 0. A link of -1 names no entry.
struct CompoundDirEntry {
  std::u16string name;
  CompoundEntryType type = CompoundEntryType::Empty;
  std::int32_t left = -1;
  std::int32_t right = -1;
  std::int32_t child = -1;
  std::uint64_t creation_time = 0;
  std::uint64_t modification_time = 0;
  std::int32_t start_block = 0;
  std::uint32_t size = 0;
};

struct CompoundStreamPath {
  std::string path;  // "\Root Entry\drafting\images\logo", in UTF-8.
  std::int32_t entry = 0;
};

// An open document. It is closed when this is destroyed, and any number can be open at once.
struct CompoundFileState {
  CompoundBlockFile blocks;
  std::vector<CompoundDirEntry> entries;
  std::vector<CompoundStreamPath> streams;  // In the order of the tree walk.
};

// Nothing for a file that cannot be read, is no compound document, or has a damaged directory.
std::optional<CompoundFileState> OpenCompoundFile(const std::filesystem::path& path);

// As much of an entry's stream as the file holds; nothing for a number outside the directory.
std::optional<Bytes> ReadCompoundStream(CompoundFileState& file, std::int32_t entry);

// No more than its first `count` bytes.
std::optional<Bytes> ReadCompoundStreamStart(CompoundFileState& file, std::int32_t entry, std::int64_t count);

// The first stream of the directory whose 8-bit name begins with `name`, in any case.
std::optional<Bytes> ReadCompoundStream(CompoundFileState& file, std::string_view name);

// The name without its zero bytes, and without a first character that is a control code or beyond ASCII.
std::string NarrowCompoundName(const CompoundDirEntry& entry);

// NX keeps what belongs to its sheets in the storage "drawings", under names that occur outside it too.
enum class CompoundScope { OutsideDrawings, InsideDrawings };

// The tree is searched depth first: an entry, its children, its right siblings, its left siblings. Case is ignored.
std::optional<std::int32_t> FindCompoundEntryByPath(const CompoundFileState& file, std::string_view stream_name,
                                                    CompoundScope scope = CompoundScope::OutsideDrawings);
// The same for an entry of any type.
std::optional<std::int32_t> FindCompoundStorage(const CompoundFileState& file, std::string_view name);

// The entries directly inside a storage, in the order of structured storage: shorter names first, then by their
// capitals.
std::vector<std::int32_t> ListCompoundChildren(const CompoundFileState& file, std::int32_t storage);

// Case counts in paths.
std::optional<std::int32_t> FindCompoundStreamByFullPath(const CompoundFileState& file, std::string_view path);

// The streams whose paths contain `text`, each with what follows the text and one separator.
std::vector<CompoundStreamPath> CollectCompoundPathsContaining(const CompoundFileState& file, std::string_view text);

}  // namespace ostrel
