// Reading the section directory, and building the table of embedded sections from it and from the part's bodies.
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_header.h"
#include "nx/partfile/sections.h"

namespace ostrel {
namespace {

using enum UgSectionType;

// The allocated count says how many entries the directory has room for, the used count how many to
// read. ReadUgDirectoryEntries goes by the first, ReadUgSectionDirectory by the second.
constexpr std::size_t kAllocatedCountOffset = 544;
constexpr std::size_t kUsedCountOffset = 548;
constexpr std::size_t kEntriesOffset = 552;
constexpr std::size_t kEntrySize = 16;
constexpr std::int32_t kMostEntries = 3'000'000;
// A section opens with the length of its text header and the length of its data.
constexpr std::size_t kSectionPrefixSize = 8;
constexpr std::size_t kLongestSectionName = 55;
constexpr std::int32_t kNoKey = -1;

// The directory is fixed-width even in a part with packed records, so the image is built here with
// `packed` false instead of being taken from part.image().
RecordCursor FixedCursor(const UgPartContext& part, std::size_t start) {
  return RecordCursor({part.part_data, part.byte_order, false}, start, part.part_data.size());
}

// Braced initializers are evaluated from left to right, so the order of the fields here is the
// order of the four words in the file. The offset is unsigned, which lets it reach beyond 2 GiB.
UgDirectoryEntry ReadEntry(RecordCursor& in) {
  return {.key = in.Int(),
          .type = static_cast<UgSectionType>(in.Int()),
          .offset = static_cast<std::uint32_t>(in.Int()),
          .size = in.Int()};
}

// From NX 5 on bodies lie in partitions, which have types of their own.
UgSectionType InOlderTerms(UgSectionType type) {
  if (type == Partition || type == SolidPartition) return Solid;
  return type == Deltas ? Sheet : type;
}

bool IsTransmitSection(UgSectionType type) { return type == Solid || type == Sheet || type == Construction; }

std::int32_t CountEntries(const UgSectionDirectory& directory, UgSectionType type) {
  return static_cast<std::int32_t>(std::ranges::count(directory.entries, type, &UgDirectoryEntry::type));
}

// Every section is written out behind the text header of one: the first that has a whole one.
std::size_t ChooseFirstSection(const UgPartContext& part, const UgSectionDirectory& directory) {
  // `directory.first` must be set. The search starts there, and falls back on it when no section
  // has this text right behind its eight-byte prefix.
  constexpr std::string_view kHeaderStart = "**ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t i = *directory.first; i < directory.entries.size(); ++i) {
    if (ByteView(part.part_data).From(directory.entries[i].offset).HasAt(kSectionPrefixSize, kHeaderStart)) return i;
  }
  return *directory.first;
}

void NoteTextHeader(UgPartContext& part, std::size_t offset) {
  part.first_section_offset = offset;
  part.xmt_header_length = static_cast<std::size_t>(ReadFixedLow24(part.image(), offset));
  // This is the last byte of the text header: with a length of 100 it lies at offset + 107.
  // TransmitData leaves a closing '+' out of the written file.
  part.xmt_header_plus = ReadByte(part.image(), offset + kSectionPrefixSize + part.xmt_header_length - 1) == '+';
}

// Nothing for a section that is empty or does not lie wholly inside the part.
std::optional<UgXmtSection> ReadSection(UgPartContext& part, std::size_t offset) {
  const PartImage image = part.image();
  if (!image.bytes.Holds(offset, kSectionPrefixSize)) return std::nullopt;
  // The data follows the prefix and the section's own text header. For a section at 1000 with a
  // header of 60 bytes it starts at 1068.
  const std::size_t start = offset + kSectionPrefixSize + static_cast<std::size_t>(ReadFixedLow24(image, offset));
  const std::int32_t length = ReadFixedInt32(image, offset + 4);
  if (length < 1 || !image.bytes.Holds(start, length)) return std::nullopt;

  // A zlib stream opens with 'x'. The parts that have them are those with packed records.
  if (ReadByte(image, start) == 'x') part.packed_coding = true;
  // Data that starts with 'S' lacks the 'P' that TransmitData then puts in front of it.
  // ReadSections fills in the fields that come from the directory entry.
  return UgXmtSection{.data_start = start,
                      .data_length = static_cast<std::size_t>(length),
                      .needs_p_prefix = ReadByte(image, start) == 'S',
                      .piece_count = 1};
}

void ReadSections(UgPartContext& part, const UgSectionDirectory& directory, std::size_t first) {
  part.section_table.clear();
  for (std::size_t i = 0; i < directory.entries.size(); ++i) {
    const UgDirectoryEntry& entry = directory.entries[i];
    // A facet section gets into the table only when it is the one whose text header was chosen.
    if (!IsTransmitSection(entry.type) && !(entry.type == Facets && i == first)) continue;
    std::optional<UgXmtSection> section = ReadSection(part, entry.offset);
    // Sections that cannot be read are left out, so an index into the section table is not an
    // index into the directory.
    if (!section) continue;

    section->section_type = entry.type;
    section->key = entry.key;
    section->lead_sign = ReadByte(part.image(), entry.offset) == 128 ? -1 : 1;
    // The piece count comes from the growth of the size word since the previous directory entry,
    // whether or not that entry is in the table: 48 after 40 gives 2. Entry 0 has no predecessor,
    // and the first section keeps the count of 1. The subtraction is done in 64 bits so that it
    // cannot overflow.
    if (i != first && i != 0) {
      section->piece_count = static_cast<std::int32_t>((std::int64_t{entry.size} - directory.entries[i - 1].size) / 4);
    }
    part.section_table.push_back(std::move(*section));
  }
}

// `solid_records` receives a copy of the bodies as they were read, before SettleBody and
// TakeBodyFields change the returned ones. A part without a container gets empty lists, and its
// structure reader is not called.
UgSolidLists ReadUgSolidLists(UgPartContext& part, const UgStructureReaders& readers) {
  UgSolidLists lists = part.container_kind == UgContainerKind::None ? UgSolidLists() : readers.read_structure();
  part.solid_records = lists.bodies;
  return lists;
}

void ReadFacetSections(const UgSectionDirectory& directory, const UgStructureReaders& readers) {
  if (readers.read_facet_sections) readers.read_facet_sections(directory.entries);
}

// A body whose closing values are all -1 becomes invisible; the flag is never cleared here. Unlike
// `body_type`, `partition_kind` keeps Deltas apart from Sheet.
void SettleBody(UgSolidEntry& body) {
  body.body_type = InOlderTerms(body.body_type);
  if (body.partition_kind == SolidPartition) body.partition_kind = Partition;
  if (std::ranges::all_of(body.closing_values, [](std::int32_t value) { return value == -1; })) body.invisible = true;
}

// The data position, key, section type and piece count stay as ReadSections set them; only what
// the body knows is replaced. The keyed fields are moved out, so a second section that finds the
// same body gets empty ones.
void TakeBodyFields(UgXmtSection& section, UgSolidEntry& body) {
  section.object_index = body.object_index;
  section.colour = body.colour;
  section.colour_byte = body.colour_byte;
  section.invisible = body.invisible;
  section.invisible_as_read = body.invisible_as_read;
  section.body_type = body.body_type;
  section.partition_kind = body.partition_kind;
  section.layer = body.layer;
  section.name = body.name.substr(0, kLongestSectionName);
  section.keyed_fields = std::exchange(body.keyed_fields, {});
  section.view_tested = body.view_tested;
}

// Where bodies were given the keys of facet sections, the keys tell nothing and the order must.
bool PairsByOrder(const UgSectionDirectory& directory, std::span<const UgSolidEntry> bodies, std::size_t sections) {
  // Pairing by index needs exactly one body for each section. Given that, a single body with the
  // key of a facet section is enough to distrust all the keys.
  if (bodies.size() != sections) return false;
  std::unordered_set<std::int32_t> facet_keys;
  for (const UgDirectoryEntry& entry : directory.entries) {
    if (entry.type == Facets) facet_keys.insert(entry.key);
  }
  return std::ranges::any_of(bodies, [&](const UgSolidEntry& body) { return facet_keys.contains(body.section_key); });
}

void MergeBodiesByKey(std::span<UgXmtSection> sections, std::span<UgSolidEntry> bodies) {
  std::unordered_map<std::int32_t, std::size_t> body_by_key;
  // try_emplace keeps the first body when several have the same key.
  for (std::size_t i = 0; i < bodies.size(); ++i) body_by_key.try_emplace(bodies[i].section_key, i);

  // Stands in for the body of each section whose key matches none: such a section becomes
  // invisible construction data on layer 1.
  UgSolidEntry no_body{.invisible = true, .layer = 1, .body_type = Construction, .partition_kind = Unknown};
  for (UgXmtSection& section : sections) {
    const auto found = body_by_key.find(section.key);
    UgSolidEntry& body = found == body_by_key.end() ? no_body : bodies[found->second];
    TakeBodyFields(section, body);
    // This has to follow TakeBodyFields, which overwrites both `invisible` and `keyed_fields`. The
    // test is on the body's place in its list: with three sections, only bodies 0 to 2 get here.
    if (found != body_by_key.end() && found->second < sections.size()) {
      if (body.layer > kUgLastLayer) section.invisible = true;
      section.keyed_fields.readFlag = true;
    }
  }
}

void MergeSolids(UgPartContext& part, const UgSectionDirectory& directory, UgSolidLists lists) {
  std::vector<UgXmtSection>& sections = part.section_table;
  // Settling comes before either way of pairing, because the sections copy the body types and
  // visibility from the settled bodies.
  std::ranges::for_each(lists.bodies, SettleBody);
  if (PairsByOrder(directory, lists.bodies, sections.size())) {
    for (std::size_t i = 0; i < sections.size(); ++i) TakeBodyFields(sections[i], lists.bodies[i]);
  } else {
    MergeBodiesByKey(sections, lists.bodies);
  }
  part.face_table = std::move(lists.faces);

  for (UgXmtSection& section : sections) {
    if (section.body_type == Solid) part.has_solid_record = true;
    // The layer is known only after the merge. A body marked as view-tested keeps its visibility
    // whatever the status of its layer.
    if (!section.view_tested && IsLayerHidden(part.layer_status, section.layer)) section.invisible = true;
  }
}

}  // namespace

// For 10 entries this is 552 + 160 = 712.
std::size_t UgDirectoryEnd(std::size_t entry_count) { return kEntriesOffset + kEntrySize * entry_count; }

// Returns all allocated entries with their types as stored, with no stop at an end entry and no
// translation. There is no result when the part ends before the entries or cannot hold as many as
// it claims.
std::optional<std::vector<UgDirectoryEntry>> ReadUgDirectoryEntries(const UgPartContext& part) {
  RecordCursor in = FixedCursor(part, kEntriesOffset);
  std::vector<UgDirectoryEntry> entries(in.Count(ReadFixedInt32(in.image(), kAllocatedCountOffset), kEntrySize));
  if (in.failed()) return std::nullopt;
  for (UgDirectoryEntry& entry : entries) entry = ReadEntry(in);
  return entries;
}

std::optional<UgSectionDirectory> ReadUgSectionDirectory(const UgPartContext& part) {
  RecordCursor in = FixedCursor(part, kEntriesOffset);
  const std::int32_t used = ReadFixedInt32(in.image(), kUsedCountOffset);
  // Only the failure mark matters here, not the returned number. The used count is not compared
  // with the allocated one; the loop's test on the remaining bytes bounds it.
  in.Count(ReadFixedInt32(in.image(), kAllocatedCountOffset), kEntrySize);
  if (in.failed() || used < 1 || used > kMostEntries) return std::nullopt;

  UgSectionDirectory directory;
  // Each pass that goes on appends exactly one entry, so `i` is also the index of that entry in
  // `directory.entries`, and `first` can be used to index it.
  for (std::int32_t i = 0; i < used && in.remaining() >= kEntrySize; ++i) {
    UgDirectoryEntry entry = ReadEntry(in);
    const bool outside = entry.offset > part.part_data.size();
    if (entry.type == EndOfDirectory) break;
    // Until a section with a text header turns up, low types that have a size are taken as solids.
    // An offset outside the part, on a type above Facets, then rejects the whole directory; later
    // it merely ends the list, and the entries before it are kept. These tests depend on the order
    // of the enum's values.
    if (!directory.first) {
      if (entry.type < Facets && entry.size != 0) entry.type = Solid;
      if (entry.type > Facets && outside) return std::nullopt;
      if (entry.type > Facets && ReadFixedLow24(in.image(), entry.offset) != 0) directory.first = i;
    }
    if (outside) break;
    // Translation waits until the tests above have seen the stored type. From here on the types
    // can be counted and compared alike for all levels.
    if (part.version_level >= kUgLevelNx5) entry.type = InOlderTerms(entry.type);
    directory.entries.push_back(entry);
  }
  return directory;
}

// Nothing means that the directory is unusable; 0 may also mean that no section has a text header.
// The byte order must be settled before the directory is read.
std::optional<std::size_t> BuildUgSectionTable(UgPartContext& part, const UgStructureReaders& readers) {
  part.byte_order = GetUgByteOrder(part.part_data);
  const std::optional<UgSectionDirectory> directory = ReadUgSectionDirectory(part);
  if (!directory) return std::nullopt;
  if (!directory->first) {
    // Even without embedded sections, the structure and the facets are read, in the same order as
    // below.
    ReadUgSolidLists(part, readers);
    ReadFacetSections(*directory, readers);
    return 0;
  }

  const std::size_t first = ChooseFirstSection(part, *directory);
  NoteTextHeader(part, directory->entries[first].offset);
  // These counts come from the directory, so they include sections that ReadSections then leaves
  // out as empty or cut short.
  part.section_type_counts = {.solids = CountEntries(*directory, Solid),
                              .sheets = CountEntries(*directory, Sheet),
                              .construction = CountEntries(*directory, Construction),
                              .facets = CountEntries(*directory, Facets)};
  const auto is_known = [](const UgDirectoryEntry& entry) {
    return entry.type >= Facets && entry.type <= Construction;
  };
  if (std::ranges::none_of(directory->entries, is_known)) return std::nullopt;
  // Runs before the readers are called, because meeting a zlib stream switches the part to packed
  // coding.
  ReadSections(part, *directory, first);

  // Parts older than V13 have no bodies merged in, and their front section gets no key. The level
  // is raised for good: building again without reading the header anew would take the other
  // branch.
  if (part.version_level < kUgLevelV13) {
    part.version_level = kUgLevelV13;
    if (!part.section_table.empty()) part.section_table.front().key = kNoKey;
    ReadFacetSections(*directory, readers);
  } else {
    UgSolidLists lists = ReadUgSolidLists(part, readers);
    ReadFacetSections(*directory, readers);
    MergeSolids(part, *directory, std::move(lists));
  }
  return part.section_table.size();
}

// Handles a part whose single section is reached through a pointer instead of a directory. The
// pointer is relative to byte 10: a value of 500 leads to offset 510.
bool ReadOldUgSection(UgPartContext& part) {
  constexpr std::size_t kPointerOffset = 16;
  constexpr std::size_t kPointerBias = 10;
  part.byte_order = GetUgByteOrder(part.part_data);
  const std::int32_t pointer = ReadUgInt(part.image(), kPointerOffset);
  if (pointer <= 0) return false;

  const std::size_t offset = static_cast<std::size_t>(pointer) + kPointerBias;
  std::optional<UgXmtSection> section = ReadSection(part, offset);
  if (!section) return false;
  section->key = kNoKey;
  // The text header is noted only after ReadSection has shown that the prefix and the data lie
  // inside the part.
  NoteTextHeader(part, offset);
  part.section_type_counts = {};
  part.section_table = {std::move(*section)};
  return true;
}

}  // namespace ostrel
