// The display block that nearly every displayable object carries behind its fields: colour, layer, blank status,
// line font and line width.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nx/partfile/object_kind.h"
#include "nx/partfile/record_cursor.h"

namespace ostrel {

struct UgPartContext;

inline constexpr std::int32_t kUgDefaultFont = 8;
inline constexpr std::int32_t kUgDefaultWidth = 3;

// Only objects of the first group are drawn for their own sake.
inline constexpr std::int32_t kUgHeaderGroupShown = 2;
inline constexpr std::int32_t kUgHeaderGroupHidden = 3;

// The defaults stand for an object without a display block.
struct UgDisplayHeader {
  std::int32_t header_value = 0;
  std::int32_t colour = 0;
  std::int32_t layer = 0;
  bool blanked = true;
  bool view_dependent = false;  // Blanked only because it belongs to one view.
  std::int32_t header_group = kUgHeaderGroupShown;
  std::int32_t font = kUgDefaultFont;
  std::int32_t width = kUgDefaultWidth;
  std::vector<double> lead_values;  // From the header sub-records.
};

// Reads the header sub-records and the display block. A camera has only the former.
UgDisplayHeader DecodeUgDisplayHeader(const UgPartContext& part, RecordCursor& in,
                                      std::span<const std::int32_t> header_ids = {},
                                      ObjectKind kind = ObjectKind::UNKNOWN);

// Steps over the sub-records that the header ids announce, and gives the doubles in them.
std::vector<double> ReadUgHeaderSubRecords(const UgPartContext& part, RecordCursor& in,
                                           std::span<const std::int32_t> header_ids);

// Whether the four words that open a display block are (type, subtype, group, unused) or (subtype, group, unused,
// type). Format 48 went back to the former, though it keeps the later layout in all else.
bool IsUgObjectTypeFirst(const UgPartContext& part);

struct UgLineStyle {
  std::int32_t font = kUgDefaultFont;
  std::int32_t width = kUgDefaultWidth;
};

UgLineStyle MapUgFontWidthCode(std::int32_t code);

}  // namespace ostrel
