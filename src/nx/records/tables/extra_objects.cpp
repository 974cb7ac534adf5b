/*
 * Finds the list of extra objects behind a block's records and turns it into two parallel lists,
 * of numbers and of identifiers. The search starts at the last record, looks for the first storage
 * name and steps over the storages until a group mark appears. The results are kept in the context
 * by block, and must be read into it before anything is looked up.
 */
#include "nx/records/tables/extra_objects.h"

#include <algorithm>
#include <array>
#include <span>

#include "nx/records/tables/class_records.h"

namespace ostrel {
namespace {

// In the order of the context's lists.
constexpr std::array kBlocksWithExtraObjects{UgClassBlock::Main, UgClassBlock::Model, UgClassBlock::Occurrences};

// Opens an entry of the list. The first byte that differs ends it.
constexpr uint8_t kGroupMark = 5;
constexpr size_t kLengthSize = 4;

// The list is preceded by the names of the storages that it points into, and the first name opens with these bytes.
std::optional<size_t> FindFirstStorage(const UgPartContext& part, const UgClassTable& table) {
  constexpr std::array<uint8_t, 3> kStorageMark{'2', 'R', 'M'};
  if (table.classes.empty()) return std::nullopt;
  const int32_t last_object = table.classes.back().first_object + table.classes.back().object_count - 1;
  // The table does not tell where the last record ends, so the search begins at its start. The
  // lower limit keeps the subtraction at the end from going below 0.
  const size_t start = std::max(table.RecordStart(last_object), kLengthSize);
  const size_t end = std::min(table.block_start + table.block_length, part.part_data.size());
  if (start >= end) return std::nullopt;

  const auto tail = std::span(part.part_data).subspan(start, end - start);
  const auto mark = std::search(tail.begin(), tail.end(), kStorageMark.begin(), kStorageMark.end());
  if (mark == tail.end()) return std::nullopt;
  // The name's length stands in the four bytes before it, and stepping over a storage begins
  // there: a mark at 1000 gives 996.
  return start + static_cast<size_t>(mark - tail.begin()) - kLengthSize;
}

void SkipStorage(RecordCursor& in) {
  constexpr size_t kPairSize = 8;
  // Two runs of bytes follow, each behind its length, then a counted run of pairs. A count of 3
  // skips 24 bytes.
  in.Skip(in.Count(in.Fixed32()));
  in.Skip(in.Count(in.Fixed32()));
  in.Skip(in.Count(in.Fixed32(), kPairSize) * kPairSize);
}

}  // namespace

std::optional<size_t> FindUgTrailingGroups(const UgPartContext& part, const UgClassTable& table) {
  const std::optional<size_t> first_storage = FindFirstStorage(part, table);
  if (!first_storage) return std::nullopt;
  for (RecordCursor in = part.Cursor(*first_storage, part.part_data.size()); !in.failed(); SkipStorage(in)) {
    // The byte is only peeked at, so the position returned is that of the mark and the reader
    // meets it again. The loop gives up once the cursor has failed.
    if (in.PeekByte() == kGroupMark) return in.position();
  }
  return std::nullopt;
}

UgExtraObjects ReadUgExtraObjects(const UgPartContext& part, const UgClassTable& table) {
  UgExtraObjects extra;
  const std::optional<size_t> start = FindUgTrailingGroups(part, table);
  if (!start) return extra;
  RecordCursor in = part.Cursor(*start, part.part_data.size());
  while (in.Byte() == kGroupMark) {
    in.SkipRefs();
    // Numbering goes on from the block's objects: with 1000 of them, numbered from 0, the first
    // entry is 1000 and the next 1001. The numbers therefore rise, as the binary search in
    // `FindUgExtraObject` requires.
    extra.ids.push_back(table.object_count() + static_cast<int32_t>(extra.ids.size()));
    extra.values.push_back(in.Ref());
    in.SkipRefs();
  }
  return extra;
}

void ReadUgExtraObjectLists(UgPartContext& part) {
  for (size_t i = 0; i < kBlocksWithExtraObjects.size(); ++i) {
    // The place in `kBlocksWithExtraObjects` is also the place in the context, so filling and
    // lookup must use the same order.
    part.extra_objects[i] = ReadUgExtraObjects(part, GetUgClassTable(part, kBlocksWithExtraObjects[i]));
  }
}

const UgExtraObjects& GetUgExtraObjects(const UgPartContext& part, UgClassBlock block) {
  // A block outside the three gives position 3, one past the last list filled above.
  const auto position = std::ranges::find(kBlocksWithExtraObjects, block) - kBlocksWithExtraObjects.begin();
  return part.extra_objects.at(static_cast<size_t>(position));
}

std::optional<int32_t> FindUgExtraObject(const UgPartContext& part, UgClassBlock block, int32_t extra_object) {
  const UgExtraObjects& extra = GetUgExtraObjects(part, block);
  const auto found = std::ranges::lower_bound(extra.ids, extra_object);
  // `lower_bound` stops at the first number not below the one sought, so a match has to be
  // checked.
  if (found == extra.ids.end() || *found != extra_object) return std::nullopt;
  return extra.values[static_cast<size_t>(found - extra.ids.begin())];
}

}  // namespace ostrel
