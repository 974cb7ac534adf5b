// The display block in both codings and both word orders, and the header sub-records in front of it.
#include "nx/partfile/display_header.h"

#include <array>

#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

// A bit of the status, whereas the two values below are compared with the whole status byte.
constexpr std::int32_t kBlankedBit = 4;
constexpr std::int32_t kStatusOwnedByView = 32;
constexpr std::int32_t kStatusMadeForView = 48;

// What both codings are decoded into, so that DecodeUgDisplayHeader interprets the values in one
// place.
struct DisplayBlock {
  std::int32_t header_value = 0;
  bool shown_group = false;
  std::int32_t colour = 0;
  std::int32_t layer = 0;
  std::int32_t attributes = 0;  // The font and width code in the high byte, the status in the low one.
};

// 131 is 3 with the top bit of the byte set.
bool IsShownGroup(std::int32_t value) { return value == 3 || value == 131; }

DisplayBlock DecodeUgDisplayHeaderFixed(RecordCursor& in, bool type_first) {
  DisplayBlock block;
  in.SkipShorts();
  block.header_value = in.Short();
  const std::int32_t third_word = in.Short();
  in.SkipShorts();
  // Only the low byte counts, so a word of 0x0103 is a shown group too.
  block.shown_group = IsShownGroup((type_first ? third_word : block.header_value) & 0xFF);
  block.colour = in.Short();
  block.layer = in.Short();
  block.attributes = in.Short();
  return block;
}

DisplayBlock DecodeUgDisplayHeaderPacked(RecordCursor& in, bool type_first) {
  DisplayBlock block;
  in.SkipShorts();
  // Only peeked at: the group is read from the same position below.
  block.header_value = in.Peek().Uint();
  if (type_first) {
    in.Skip(1);
    block.shown_group = IsShownGroup(in.UnsignedShort());
    in.SkipShorts();
  } else {
    const std::int32_t group = in.Short();
    // The low bytes of 259, 387 and 8195 are 3, 131 and 3. The whole value is compared here, so
    // others with such a low byte, like 515, are not shown.
    block.shown_group = IsShownGroup(group) || group == 259 || group == 387 || group == 8195;
    in.SkipShorts(2);
  }
  block.colour = in.Peek().Uint();
  // The colour was peeked at, so the cursor must still pass it, by a width that its first byte
  // tells.
  in.Skip(GetPackedShortSize(in.PeekByte()) == 1 ? 1 : 2);
  block.layer = in.UnsignedShort();
  block.attributes = in.Short();
  return block;
}

// Objects that belong to one view are blanked while the model is walked, and shown when their view is.
bool BlanksViewObjects(const UgPartContext& part) {
  return part.view_state >= 0 && !part.sheet_objects_pass && part.view_blanking_active;
}

}  // namespace

UgDisplayHeader DecodeUgDisplayHeader(const UgPartContext& part, RecordCursor& in,
                                      std::span<const std::int32_t> header_ids, ObjectKind kind) {
  UgDisplayHeader header;
  // The sub-records lie in front of the display block, so they must be read even for a camera,
  // which has no block read after them.
  header.lead_values = ReadUgHeaderSubRecords(part, in, header_ids);
  if (kind == ObjectKind::Display_Camera) return header;

  const bool type_first = IsUgObjectTypeFirst(part);
  const DisplayBlock block =
      in.packed() ? DecodeUgDisplayHeaderPacked(in, type_first) : DecodeUgDisplayHeaderFixed(in, type_first);
  header.header_value = block.header_value;
  header.header_group = block.shown_group ? kUgHeaderGroupShown : kUgHeaderGroupHidden;
  header.colour = block.colour;

  // Attributes of 0x0930 split into status 48 and code 9, which MapUgFontWidthCode turns into font
  // 2 and width 2.
  const std::int32_t status = block.attributes & 0xFF;
  const bool blanked_by_view =
      (status == kStatusOwnedByView || status == kStatusMadeForView) && BlanksViewObjects(part);
  const bool has_layer = block.layer >= 0 && block.layer <= kUgLastLayer;
  header.layer = has_layer ? block.layer : 0;
  // An object whose layer is out of range is put on layer 0 and blanked, so it does not appear
  // there.
  header.blanked = (status & kBlankedBit) != 0 || blanked_by_view || !has_layer;
  // Both view statuses blank the object, but only the first marks it as dependent on the view.
  header.view_dependent = blanked_by_view && status == kStatusOwnedByView;

  const UgLineStyle style = MapUgFontWidthCode(block.attributes >> 8 & 0xFF);
  header.font = style.font;
  header.width = style.width;
  return header;
}

std::vector<double> ReadUgHeaderSubRecords(const UgPartContext& part, RecordCursor& in,
                                           std::span<const std::int32_t> header_ids) {
  std::vector<double> values;
  if (part.version_level < kUgLevelNx4) return values;
  // Each case must consume exactly its sub-record, or everything read after it is displaced. An id
  // of another type consumes nothing.
  for (const std::int32_t id : header_ids) {
    switch (TranslateUgTypeCodeOr0(part.type_map(), id)) {
      case UgTypeCode::OM_opt_double_values:
        in.SkipInts();
        // The doubles and their count follow only when this byte is 1.
        if (in.Byte() == 1) {
          const std::vector<double> more = in.Doubles(in.Int());
          values.insert(values.end(), more.begin(), more.end());
        }
        break;
      case UgTypeCode::OM_OptBoolValue:
        in.SkipInts();
        in.Skip(1);
        break;
      case UgTypeCode::OM_OptTagValue:
        in.SkipInts(2);
        break;
      default:
        break;
    }
  }
  return values;
}

bool IsUgObjectTypeFirst(const UgPartContext& part) {
  constexpr std::int32_t kFormatWithTypeFirstAgain = 48;
  // With a field order, format code 47 does not have the type first, and 48 does.
  return !part.field_order || part.format_code >= kFormatWithTypeFirstAgain;
}

UgLineStyle MapUgFontWidthCode(std::int32_t code) {
  constexpr std::array<std::int32_t, 3> kWidths = {1, 2, 0};
  // The code is four times the font plus a width index from 0 to 2. Code 4 gives font 1 and width
  // 1, code 30 gives font 7 and width 0. Codes 7 and 31 give the default style, and the remainder
  // test also keeps the index inside kWidths.
  if (code < 4 || code > 30 || code % 4 == 3) return {};
  return {.font = code / 4, .width = kWidths[static_cast<std::size_t>(code % 4)]};
}

}  // namespace ostrel
