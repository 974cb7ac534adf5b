// The section directory behind the part header, and the table of the sections that hold Parasolid transmit data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nx/partfile/attribute_list.h"
#include "parasolid/ug_session.h"

namespace ostrel {

struct UgPartContext;

inline constexpr std::int32_t kUgNoTranslucency = 254;

struct UgDirectoryEntry {
  std::int32_t key = 0;
  UgSectionType type = UgSectionType::None;
  std::uint32_t offset = 0;
  std::int32_t size = 0;
};

// A SOLID_body or SOLID_face object.
struct UgSolidEntry {
  std::int32_t colour = 0;
  bool invisible = false;
  bool invisible_as_read = false;  // Before the view test.
  std::int32_t layer = 0;
  std::int32_t section_key = 0;
  std::int32_t key_as_read = 0;
  std::int32_t kernel_id = 0;
  UgSectionType body_type = UgSectionType::None;
  UgSectionType partition_kind = UgSectionType::None;  // The type as the directory has it.
  std::uint32_t data_offset = 0;
  std::vector<std::int32_t> closing_values;
  std::string name;
  std::int32_t object_index = 0;
  bool view_tested = false;
  UgAttributeList keyed_fields;
  std::int32_t colour_byte = 0;  // The translucency.
};

struct UgSolidLists {
  std::vector<UgSolidEntry> bodies;
  std::vector<UgSolidEntry> faces;
};

// What is known of the body in a section; `SelectUgSection` makes it current.
struct UgCurrentSection {
  std::int32_t key = 0;
  std::int32_t colour = 0;
  std::int32_t colour_byte = kUgNoTranslucency;
  std::int32_t layer = 0;
  bool invisible = false;
  UgSectionType body_type = UgSectionType::None;
  UgSectionType partition_kind = UgSectionType::None;
};

// An embedded Parasolid section. Its data lies wholly inside the part.
struct UgXmtSection {
  std::size_t data_start = 0;
  std::size_t data_length = 0;
  bool needs_p_prefix = false;  // The first byte of the transmit stream, 'P', is not stored.
  UgSectionType section_type = UgSectionType::None;
  std::int32_t lead_sign = 1;
  std::int32_t piece_count = 0;
  std::int32_t key = 0;
  std::int32_t object_index = 0;
  UgSectionType body_type = UgSectionType::None;
  UgSectionType partition_kind = UgSectionType::None;
  std::int32_t colour = 0;
  std::int32_t layer = 0;
  bool invisible = false;
  bool invisible_as_read = false;
  std::string name;
  UgAttributeList keyed_fields;
  bool view_tested = false;
  std::int32_t colour_byte = 0;
};

// Directory entries by type.
struct UgSectionCounts {
  std::int32_t solids = 0;
  std::int32_t sheets = 0;
  std::int32_t construction = 0;
  std::int32_t facets = 0;
};

// All entries as they are stored; nothing when they do not fit into the part.
std::optional<std::vector<UgDirectoryEntry>> ReadUgDirectoryEntries(const UgPartContext& part);

// Where the first class block starts behind a directory of so many entries.
std::size_t UgDirectoryEnd(std::size_t entry_count);

struct UgSectionDirectory {
  std::vector<UgDirectoryEntry> entries;  // Up to the entry that ends the directory, their types in the older terms.
  std::optional<std::size_t> first;       // The first entry that has a text header.
};

// Nothing when the directory is unusable.
std::optional<UgSectionDirectory> ReadUgSectionDirectory(const UgPartContext& part);

// The readers of the floor above that building the section table calls.
struct UgStructureReaders {
  std::function<UgSolidLists()> read_structure;
  std::function<void(std::span<const UgDirectoryEntry>)> read_facet_sections;  // May be empty.
};

// Reads the directory, has the part's structure read, and fills `section_table`, `solid_records` and `face_table`.
// Gives the number of sections, or nothing when the directory is unusable; the structure is not read then.
std::optional<std::size_t> BuildUgSectionTable(UgPartContext& part, const UgStructureReaders& readers);

// Sets up the one section of a part older than V13, which has no directory. False when it has no such section.
bool ReadOldUgSection(UgPartContext& part);

// A layer outside 1 to 256 counts as hidden.
inline bool IsLayerHidden(const UgLayerFlags& shown, std::int32_t layer) {
  return layer < 1 || layer > kUgLastLayer || shown[static_cast<std::size_t>(layer)] == 0;
}

// The operations below work on the current context.

// Makes section `n` the current one and tells whether it is invisible. Out of range, only the current key is cleared.
bool SelectUgSection(std::int32_t n);
std::int32_t GetCurrentUgSectionKey();
UgSectionType GetCurrentUgPartitionKind();

// These two leave their answer in the reader session as well. Out of range they give `None` and false.
UgSectionType GetUgSectionType(std::int32_t n);
bool IsUgSectionInvisible(std::int32_t n);

// 0 without sections, 1 out of range.
std::int32_t GetUgSectionLayer(std::int32_t n);

bool IsUgLayerHidden(std::int32_t layer);

void SetUgFaceColours(std::int32_t colour);

enum class UgWriteStatus { Written = 0, NoSuchSection = -1, CannotWrite = -2 };

struct UgWrittenSection {
  UgWriteStatus status = UgWriteStatus::NoSuchSection;
  UgSectionType type = UgSectionType::None;
  std::filesystem::path path;  // A partition gets the extension ".p_b", deltas ".d_b".
};

// Selects section `n` and writes it as a transmit file. A failure leaves no file behind.
UgWrittenSection WriteUgSection(std::int32_t n, const std::filesystem::path& path);

}  // namespace ostrel
