// Reads the names of an assembly's files.
#include "nx/records/assembly/part_file_table.h"

#include <algorithm>

#include "nx/partfile/part_context.h"
#include "nx/records/tables/class_records.h"

namespace ostrel {
namespace {

constexpr uint8_t kGroupMark = 5;
constexpr size_t kLengthSize = 4;

bool IsEntryText(ByteView bytes, int64_t at) { return bytes.HasAt(at, "2RM") || bytes.HasAt(at, "2CM"); }

// The list lies between the start of the last record and the end of the block.
std::optional<size_t> FindUgOccurrenceBlock(const UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Occurrences);
  const size_t end = std::min(table.block_start + table.block_length, part.part_data.size());
  for (size_t at = std::max(table.RecordStart(table.object_count() - 1), kLengthSize); at < end; ++at) {
    if (IsEntryText(part.part_data, static_cast<int64_t>(at))) return at - kLengthSize;
  }
  return std::nullopt;
}

// A folder is closed with the separator that it uses itself, so that the paths of its files have one kind.
void CloseFolder(std::string& folder) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return;
  const size_t last = folder.find_last_of("\\/");
  folder += last == std::string::npos ? '\\' : folder[last];
}

UgPartFileEntry ReadEntry(RecordCursor& in) {
  UgPartFileEntry entry;
  entry.text = in.RawText(in.Fixed32());
  if (entry.text.size() > 2) {
    entry.kind = entry.text.back();
    entry.text.resize(entry.text.size() - 2);
  }
  entry.folder = in.Text(in.Fixed32());
  CloseFolder(entry.folder);
  entry.values.resize(2 * in.Count(in.Fixed32(), 2 * sizeof(int32_t)));
  for (int32_t& value : entry.values) value = in.Fixed32();
  return entry;
}

// The length of an entry's text may itself begin with the byte that marks a group.
std::vector<UgPartFileEntry> ReadUgOccurrenceEntries(const UgPartContext& part, RecordCursor& in) {
  std::vector<UgPartFileEntry> entries;
  while (IsEntryText(part.part_data, static_cast<int64_t>(in.position() + kLengthSize))) {
    UgPartFileEntry entry = ReadEntry(in);
    if (in.failed()) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<UgClassInfo> ReadUgOccurrenceTriples(RecordCursor& in) {
  std::vector<UgClassInfo> triples;
  while (in.Byte() == kGroupMark) triples.push_back({.file = in.Ref(), .object_id = in.Ref(), .revision = in.Ref()});
  return triples;
}

}  // namespace

std::optional<UgPartFileTable> ReadUgPartFileTable(const UgPartContext& part) {
  const std::optional<size_t> start = FindUgOccurrenceBlock(part);
  if (!start) return std::nullopt;
  RecordCursor in = part.Cursor(*start, part.part_data.size());
  return UgPartFileTable{.entries = ReadUgOccurrenceEntries(part, in), .class_info = ReadUgOccurrenceTriples(in)};
}

const UgPartFileEntry& GetUgPartFileEntry(int64_t extra_object, const UgPartFileTable& table) {
  static const UgPartFileEntry none;
  if (extra_object < 0 || extra_object >= std::ssize(table.class_info)) return none;
  const int32_t file = table.class_info[static_cast<size_t>(extra_object)].file;
  return file >= 0 && file < std::ssize(table.entries) ? table.entries[static_cast<size_t>(file)] : none;
}

}  // namespace ostrel
