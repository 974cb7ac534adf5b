// The directory of a compound document, and the walks over its tree.
#include "formats/compound/compound_file.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "platform/encoding.h"
#include "util/text.h"

namespace ostrel {
namespace {

constexpr std::int64_t kEntrySize = 128;
constexpr std::int64_t kNameUnits = 32;
// Paths are kept whole, so without a limit their memory would grow with the square of a forged tree's depth.
constexpr std::size_t kLongestPath = 1024;

CompoundDirEntry ReadEntry(ByteView slot) {
  CompoundDirEntry entry;
  for (std::int64_t i = 0; i < kNameUnits; ++i) {
    const char16_t unit = i + 1 < kNameUnits ? slot.Read<std::uint16_t>(2 * i) : slot[2 * i];
    if (unit == 0) break;
    entry.name += unit;
  }
  ByteCursor in(slot.From(2 * kNameUnits + 2));
  entry.type = static_cast<CompoundEntryType>(in.U8());
  in.Skip(1);  // The colour in the red-black tree.
  entry.left = in.I32();
  entry.right = in.I32();
  entry.child = in.I32();
  in.Skip(20);  // The class id and the state bits.
  entry.creation_time = in.Read<std::uint64_t>();
  entry.modification_time = in.Read<std::uint64_t>();
  entry.start_block = in.I32();
  entry.size = in.U32();
  return entry;
}

std::string Utf8Name(const CompoundDirEntry& entry) {
  std::string name;
  for (const char16_t unit : entry.name) platform::AppendUtf8(name, unit);
  return name;
}

bool HasName(const CompoundDirEntry& entry, std::string_view name) { return EqualNoCase(Utf8Name(entry), name); }

// Visits each entry that can be reached from the root, once: an entry, its children, its right and its left siblings.
// `visit(number, entry, inherited)` gives what the entry's children inherit, or nothing to end that branch.
template <class Inherited, class Visit>
void WalkTree(const std::vector<CompoundDirEntry>& entries, Visit visit) {
  std::vector<bool> seen(entries.size());
  std::vector<std::pair<std::int32_t, Inherited>> pending(1);
  while (!pending.empty()) {
    auto [number, inherited] = std::move(pending.back());
    pending.pop_back();
    const auto index = static_cast<std::uint32_t>(number);
    if (index >= entries.size() || seen[index]) continue;
    seen[index] = true;

    const CompoundDirEntry& entry = entries[index];
    std::optional<Inherited> for_children = visit(number, entry, inherited);
    if (!for_children) continue;
    pending.emplace_back(entry.left, inherited);
    pending.emplace_back(entry.right, std::move(inherited));
    pending.emplace_back(entry.child, std::move(*for_children));
  }
}

std::vector<CompoundStreamPath> RecordStreamPaths(const std::vector<CompoundDirEntry>& entries) {
  std::vector<CompoundStreamPath> streams;
  const auto record = [&](std::int32_t number, const CompoundDirEntry& entry,
                          const std::string& parent) -> std::optional<std::string> {
    if (entry.type == CompoundEntryType::Empty || parent.size() > kLongestPath) return std::nullopt;
    std::string path = parent + '\\' + Utf8Name(entry);
    if (entry.type == CompoundEntryType::Stream) streams.push_back({path, number});
    return path;
  };
  WalkTree<std::string>(entries, record);
  return streams;
}

// The first entry that passes `matches(entry, scope)`. An entry without a name ends its branch.
template <class Matches>
std::optional<std::int32_t> FindEntry(const CompoundFileState& file, Matches matches) {
  std::optional<std::int32_t> found;
  const auto test = [&](std::int32_t number, const CompoundDirEntry& entry,
                        CompoundScope scope) -> std::optional<CompoundScope> {
    if (found || entry.name.empty()) return std::nullopt;
    if (HasName(entry, "drawings")) scope = CompoundScope::InsideDrawings;
    if (matches(entry, scope)) found = number;
    return scope;
  };
  WalkTree<CompoundScope>(file.entries, test);
  return found;
}

bool ParseCompoundFile(CompoundFileState& file) {
  const std::optional<Bytes> bytes = file.blocks.ReadDirectory();
  if (!bytes) return false;
  const ByteView directory = *bytes;
  for (std::int64_t at = 0; directory.Holds(at, kEntrySize); at += kEntrySize) {
    file.entries.push_back(ReadEntry(directory.Slice(at, kEntrySize)));
  }
  if (file.entries.empty()) return false;

  CompoundDirEntry& root = file.entries.front();
  if (root.name.empty() && root.type == CompoundEntryType::Root) root.name = u"Root Entry";
  file.blocks.ReadSmallBlockTables(root.start_block);
  return !root.name.empty();
}

}  // namespace

std::optional<CompoundFileState> OpenCompoundFile(const std::filesystem::path& path) {
  std::optional<CompoundBlockFile> blocks = CompoundBlockFile::Open(path);
  if (!blocks) return std::nullopt;
  CompoundFileState file{.blocks = std::move(*blocks)};
  if (!ParseCompoundFile(file)) return std::nullopt;
  file.streams = RecordStreamPaths(file.entries);
  return file;
}

std::optional<Bytes> ReadCompoundStream(CompoundFileState& file, std::int32_t entry) {
  return ReadCompoundStreamStart(file, entry, file.blocks.file_size());
}

std::optional<Bytes> ReadCompoundStreamStart(CompoundFileState& file, std::int32_t entry, std::int64_t count) {
  if (entry < 0 || entry >= std::ssize(file.entries)) return std::nullopt;
  const CompoundDirEntry& stream = file.entries[static_cast<std::size_t>(entry)];
  return file.blocks.ReadStream(stream.start_block, stream.size, count);
}

std::optional<Bytes> ReadCompoundStream(CompoundFileState& file, std::string_view name) {
  const auto found = std::ranges::find_if(file.entries, [&](const CompoundDirEntry& entry) {
    return entry.type == CompoundEntryType::Stream && StartsWithNoCase(NarrowCompoundName(entry), name);
  });
  return ReadCompoundStream(file, static_cast<std::int32_t>(found - file.entries.begin()));
}

std::string NarrowCompoundName(const CompoundDirEntry& entry) {
  std::u16string_view units = entry.name;
  if (!units.empty() && static_cast<std::int8_t>(units.front()) < ' ') units.remove_prefix(1);
  std::string name;
  for (const char16_t unit : units) name += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  std::erase(name, '\0');
  return name;
}

std::optional<std::int32_t> FindCompoundEntryByPath(const CompoundFileState& file, std::string_view stream_name,
                                                    CompoundScope scope) {
  return FindEntry(file, [&](const CompoundDirEntry& entry, CompoundScope entry_scope) {
    return entry.type == CompoundEntryType::Stream && entry_scope == scope && HasName(entry, stream_name);
  });
}

std::optional<std::int32_t> FindCompoundStorage(const CompoundFileState& file, std::string_view name) {
  return FindEntry(file, [&](const CompoundDirEntry& entry, CompoundScope) { return HasName(entry, name); });
}

std::vector<std::int32_t> ListCompoundChildren(const CompoundFileState& file, std::int32_t storage) {
  std::vector<std::tuple<std::size_t, std::string, std::int32_t>> found;
  const auto collect = [&](std::int32_t number, const CompoundDirEntry& entry, bool is_child) {
    if (is_child) found.emplace_back(entry.name.size(), ToUpper(Utf8Name(entry)), number);
    return std::optional(number == storage);
  };
  WalkTree<bool>(file.entries, collect);
  std::ranges::sort(found);
  std::vector<std::int32_t> children;
  for (const auto& child : found) children.push_back(std::get<std::int32_t>(child));
  return children;
}

std::optional<std::int32_t> FindCompoundStreamByFullPath(const CompoundFileState& file, std::string_view path) {
  const auto found = std::ranges::find(file.streams, path, &CompoundStreamPath::path);
  return found == file.streams.end() ? std::nullopt : std::optional(found->entry);
}

std::vector<CompoundStreamPath> CollectCompoundPathsContaining(const CompoundFileState& file, std::string_view text) {
  std::vector<CompoundStreamPath> rests;
  for (const CompoundStreamPath& stream : file.streams) {
    const std::size_t found = stream.path.find(text);
    if (found == std::string::npos) continue;
    rests.push_back({stream.path.substr(std::min(found + text.size() + 1, stream.path.size())), stream.entry});
  }
  return rests;
}

}  // namespace ostrel
