// The queries on the current part's section table.
#include "nx/partfile/sections.h"

#include <utility>

#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

// Answers questions about the embedded sections of the current part and remembers which one is
// selected. FindSection checks an index against the table; SelectUgSection copies what it finds
// into the part context, where the two GetCurrent queries read it back. Without a part context
// each query falls back to a default. The pointer FindSection gives points into the table's
// vector, so it must not outlive a change to that table.
const UgXmtSection* FindSection(std::int32_t n) {
  const UgPartContext* part = CurrentUgPartContext();
  if (!part || n < 0 || std::cmp_greater_equal(n, part->section_table.size())) return nullptr;
  return &part->section_table[static_cast<std::size_t>(n)];
}

bool HasSections() { return FindSection(0) != nullptr; }

}  // namespace

bool SelectUgSection(std::int32_t n) {
  if (const UgXmtSection* section = FindSection(n)) {
    CurrentPart().current_section = {.key = section->key,
                                     .colour = section->colour,
                                     .colour_byte = section->colour_byte,
                                     .layer = section->layer,
                                     .invisible = section->invisible,
                                     .body_type = section->body_type,
                                     .partition_kind = section->partition_kind};
  } else if (UgPartContext* part = CurrentUgPartContext()) {
    // The other fields keep the values of the section selected before, so a key of 0 is the mark
    // that the last selection failed.
    part->current_section.key = 0;
  }
  // This also stores the answer in the session, so a selection out of range sets sectionInvisible
  // to false there.
  return IsUgSectionInvisible(n);
}

std::int32_t GetCurrentUgSectionKey() { return HasSections() ? CurrentPart().current_section.key : 0; }

UgSectionType GetCurrentUgPartitionKind() {
  const UgPartContext* part = CurrentUgPartContext();
  return part ? part->current_section.partition_kind : UgSectionType::None;
}

UgSectionType GetUgSectionType(std::int32_t n) {
  const UgXmtSection* section = FindSection(n);
  const UgSectionType type = section ? section->section_type : UgSectionType::None;
  if (UgSession* session = CurrentUgSession()) session->sectionType = type;
  return type;
}

bool IsUgSectionInvisible(std::int32_t n) {
  const UgXmtSection* section = FindSection(n);
  const bool invisible = section && section->invisible;
  if (UgSession* session = CurrentUgSession()) session->sectionInvisible = invisible;
  return invisible;
}

std::int32_t GetUgSectionLayer(std::int32_t n) {
  if (const UgXmtSection* section = FindSection(n)) return section->layer;
  // With three sections, n = 3 and n = -1 both give 1.
  return HasSections() ? 1 : 0;
}

bool IsUgLayerHidden(std::int32_t layer) {
  const UgPartContext* part = CurrentUgPartContext();
  return IsLayerHidden(part ? part->layer_status : AllUgLayers(), layer);
}

void SetUgFaceColours(std::int32_t colour) {
  UgPartContext* part = CurrentUgPartContext();
  if (!part) return;
  for (UgSolidEntry& face : part->face_table) face.colour = colour;
}

}  // namespace ostrel
