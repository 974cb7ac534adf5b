// Locating the class blocks and reading their tables. The tables are fixed-width in both codings.
#include "nx/partfile/class_table.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "nx/partfile/class_names.h"
#include "nx/partfile/record_cursor.h"

namespace ostrel {
namespace {

// The length stored in a block does not count these bytes, so LocateUgDataBlocks adds them.
constexpr std::size_t kBlockPrefixSize = 8;
// The value is above the largest signed 32-bit number, so it is cast to compare equal to what
// Fixed32 returns.
constexpr std::int32_t kBlockMarker = static_cast<std::int32_t>(0xEDF1D1C0);
// A class number, a definition with two empty names, and an object count.
constexpr std::size_t kSmallestClassSize = 2 + 13 + 4;

// Offsets that are summed from file data stop here, so that they cannot wrap round into the part.
constexpr std::uint64_t kBeyondEveryPart = std::numeric_limits<std::int32_t>::max();

std::size_t Saturated(std::uint64_t offset) { return static_cast<std::size_t>(std::min(offset, kBeyondEveryPart)); }

void SkipBlockHeader(RecordCursor& in) {
  in.Skip(4);
  // The marker is optional. It is only peeked at, so that without it the fixed part below starts
  // at the same place.
  if (in.Peek().Fixed32() == kBlockMarker) in.Skip(4);
  in.Skip(23);
  in.Skip(in.Count(in.Fixed32()));
  in.Skip(in.Count(in.Fixed32()));
}

// With both names empty this takes 1 + 2 + 4 + 2 + 4 = 13 bytes, the figure in kSmallestClassSize.
// The two must change together.
void ReadClassDefinition(RecordCursor& in, UgClassDef& definition) {
  in.Skip(1);
  definition.first_name = in.Text(in.Fixed16());
  definition.first_value = in.Fixed32();
  definition.name = in.Text(in.Fixed16());
  definition.second_value = in.Fixed32();
}

// The extra records have no count. They end at the object count of the first class, the root, which is always 1.
bool SkipExtraRecords(RecordCursor& in) {
  bool found = false;
  // The cursor stops in front of the 1, which ReadObjectCounts then reads as the first count.
  // Where no 1 turns up, the failed cursor ends the loop.
  while (!in.failed() && in.Peek().Fixed32() != 1) {
    // The first record has a lead of 12 bytes, each later one a lead of 1.
    in.Skip(found ? 1 : 12);
    in.Skip(in.Count(in.Fixed16()) + 4);
    in.Skip(in.Count(in.Fixed16()));
    in.Skip(in.Count(in.Fixed16()) + 4);
    found = true;
  }
  return found;
}

bool ReadObjectCounts(RecordCursor& in, std::size_t object_count, std::vector<UgClassDef>& classes) {
  // The sum is 64 bits wide, so large counts cannot overflow it before the check. Counts of 1, 3
  // and 2 give first objects 0, 1 and 4. A sum below the number of objects is accepted; a larger
  // one or a negative count is not.
  std::int64_t total = 0;
  for (UgClassDef& definition : classes) {
    definition.first_object = static_cast<std::int32_t>(total);
    definition.object_count = in.Fixed32();
    total += definition.object_count;
    if (definition.object_count < 0 || std::cmp_greater(total, object_count)) return false;
  }
  return true;
}

// A list that is shorter than the table is filled up: by repeating its tail where it is long enough, else with new ids.
void ReadUgObjectIdList(RecordCursor& in, UgClassTable& table) {
  std::vector<std::int32_t>& ids = table.object_ids;
  ids = in.Ints(in.Fixed32());
  // An empty list is not filled up, and GetUgObjectIdAt then has no id for any object.
  if (ids.empty()) return;
  table.largest_id = std::max(0, *std::ranges::max_element(ids));

  const std::size_t missing = table.record_offsets.size() - std::min(ids.size(), table.record_offsets.size());
  for (std::size_t k = 0; k < missing; ++k) {
    // The sum is unsigned, so it wraps instead of overflowing when the largest id is the largest
    // signed number.
    const auto fresh = static_cast<std::int32_t>(static_cast<std::uint32_t>(table.largest_id) + k + 1);
    // Ids 4, 7, 8 for five records lack two and become 4, 7, 8, 7, 8. Ids 5, 9 for five records
    // lack three: 10 is added first, which makes the list long enough, and then 5 and 9 are
    // repeated.
    ids.push_back(ids.size() >= missing ? ids[ids.size() - missing] : fresh);
  }
}

bool ReadTable(RecordCursor& in, UgClassTable& table) {
  SkipBlockHeader(in);
  const std::size_t object_count = in.Count(in.Fixed32(), 4);
  in.Skip(8);
  table.classes.resize(in.Count(in.Fixed32(), kSmallestClassSize));
  in.Skip(16);

  // The table is stored by column: all the numbers, then all the definitions, then all the counts.
  // These loops cannot be merged.
  for (UgClassDef& definition : table.classes) definition.number = in.Fixed16();
  for (UgClassDef& definition : table.classes) ReadClassDefinition(in, definition);
  table.has_extra_records = SkipExtraRecords(in);
  if (in.failed() || !ReadObjectCounts(in, object_count, table.classes)) return false;

  table.record_offsets.resize(object_count);
  for (std::uint32_t& offset : table.record_offsets) offset = static_cast<std::uint32_t>(in.Fixed32());
  ReadUgObjectIdList(in, table);
  return !in.failed();
}

}  // namespace

std::size_t UgClassTable::RecordStart(std::int32_t object) const {
  // An index from file data may be out of range. It gets an offset past the end instead of reading
  // outside the list.
  if (object < 0 || object >= object_count()) return kBeyondEveryPart;
  return Saturated(std::uint64_t{record_base} + record_offsets[static_cast<std::size_t>(object)]);
}

const UgClassDef* UgClassTable::FindClass(std::string_view name) const {
  const auto found = std::ranges::find(classes, name, &UgClassDef::name);
  return found == classes.end() ? nullptr : &*found;
}

void LocateUgDataBlocks(const PartImage& image, std::size_t start, UgClassTables& tables) {
  const ByteView& bytes = image.bytes;
  for (UgClassTable& table : tables) {
    std::uint64_t length = std::uint64_t{bytes.Read<std::uint32_t>(start + 4, ByteOrder::Big)} + kBlockPrefixSize;
    const bool opens_at_once = bytes.HasAt(start + 8, "OM");
    // A block that does not open with "OM" has a second length, which adds itself and its own 4
    // bytes. A first length of 100 makes 108 bytes; with a second of 20 it makes 132.
    if (!opens_at_once) length += std::uint64_t{bytes.Read<std::uint32_t>(start + 8, ByteOrder::Big)} + 4;

    table = {.block_start = start, .block_length = Saturated(length), .record_base = start + kBlockPrefixSize};
    start = Saturated(start + length);
  }
}

UgReadStatus ReadUgClassTable(const PartImage& image, UgClassTable& table) {
  // Only the place of the block is kept, so a repeated read starts without old classes or a stale
  // id index. The record base is kept because it may have been set from elsewhere.
  const UgClassTable located{
      .block_start = table.block_start, .block_length = table.block_length, .record_base = table.record_base};
  table = located;
  RecordCursor in({image.bytes, image.order, false}, table.block_start, image.size());
  if (!ReadTable(in, table)) {
    table = located;
    return UgReadStatus::Damaged;
  }
  NormaliseClassNames(table);
  return UgReadStatus::Ok;
}

std::optional<std::int32_t> GetUgObjectIdAt(std::int32_t index, const UgClassTable& table) {
  if (index < 0 || std::cmp_greater_equal(index, table.object_ids.size())) return std::nullopt;
  return table.object_ids[static_cast<std::size_t>(index)];
}

std::int32_t FindUgObjectIdIndex(std::int32_t id, const UgClassTable& table) {
  if (table.index_by_id.empty()) {
    std::int32_t index = 0;
    // The first of several equal ids wins, since try_emplace leaves an existing entry alone: ids
    // 5, 9, 5 give 5 the index 0. The index is not rebuilt, so the ids must not change after the
    // first look-up.
    for (const std::int32_t object_id : table.object_ids) table.index_by_id.try_emplace(object_id, index++);
  }
  const auto found = table.index_by_id.find(id);
  return found == table.index_by_id.end() ? 0 : found->second;
}

}  // namespace ostrel
