// Reading SOLID_body and SOLID_face records without the common object record.
#include "nx/partfile/solid_record.h"

#include <algorithm>
#include <vector>

#include "nx/partfile/display_header.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"

namespace ostrel {
namespace {

// Decodes the record of a solid body or face from a cursor in either number coding.
// ReadUgSolidRecord goes through the field type list and the field values, then
// DecodeUgSolidHeader reads the display block and the tail, whose form depends on the kind. The
// steps must run in this order, since each starts where the one before left the cursor.
constexpr std::int32_t kBlankedBit = 4;

void SkipTypeWords(RecordCursor& in, std::size_t count) { in.SkipItems(count, 2, GetPackedValueSize); }

std::int32_t ReadObjectType(RecordCursor& in, bool type_first) {
  // The type stands before or after three type words. Either way four items are consumed, so what
  // follows starts at the same place.
  if (!type_first) SkipTypeWords(in, 3);
  const std::int32_t type = in.packed() ? in.Uint() : in.Short();
  if (type_first) SkipTypeWords(in, 3);
  return type;
}

void DecodeUgSolidHeaderFixed(RecordCursor& in, UgSolidKind kind, UgSolidEntry& entry) {
  entry.colour = in.Short();
  entry.layer = in.Short();
  // The status must be read before the kind is tested: with the operands swapped, a face would
  // leave it unread and the section key would be taken from the wrong position.
  entry.invisible = (in.Short() & kBlankedBit) != 0 && kind == UgSolidKind::Body;
}

void DecodeUgSolidHeaderPacked(RecordCursor& in, UgSolidEntry& entry) {
  constexpr std::int32_t kNoColour = 32767;
  constexpr std::uint8_t kFirstHiddenStatus = 28;
  if (GetPackedValueSize(in.PeekByte()) == 4) {
    entry.colour = kNoColour;
    in.Skip(3);
  } else {
    entry.colour = in.Uint();
  }
  entry.layer = in.Packed(DecodePackedUint, GetPackedValueSize);

  const std::size_t size = GetPackedUintSize(in.PeekByte());
  const std::uint8_t status = in.PeekByte(size > 3 ? 2 : 1);
  in.Skip(size > 3 ? 3 : size);
  // Status 5 is hidden by its bit and 32 by the limit, while 27 is visible, being below 28 with
  // the bit clear.
  entry.invisible = status >= kFirstHiddenStatus || (status & kBlankedBit) != 0;
}

std::vector<std::int32_t> ReadClosingValues(RecordCursor& in) {
  constexpr std::int32_t kPackedNone = 255;
  if (in.packed()) {
    in.SkipUints(2);
    SkipTypeWords(in, 1);
    in.Skip(1);
  } else {
    in.Skip(7);
  }
  const std::int32_t count = in.Uint();
  if (!in.packed()) return in.AtEnd() ? std::vector<std::int32_t>() : in.Ints(count);

  std::vector<std::int32_t> values = in.Ints(count);
  // Only the packed coding has 255 for no value; a 255 in the fixed coding stays as it is.
  std::ranges::replace(values, kPackedNone, -1);
  return values;
}

// The tail of a face ends with its translucency.
std::int32_t DecodeUgFaceTail(RecordCursor& in) {
  in.SkipShorts(2);
  in.SkipInts();
  // Only the low byte counts: 0x01FE gives 254, which is kUgNoTranslucency.
  return in.Short() & 0xFF;
}

}  // namespace

bool ReadUgSolidRecord(const UgPartContext& part, RecordCursor in, UgSolidKind kind, UgSolidEntry& entry,
                       UgFieldValueList& fields) {
  fields.clear();
  const UgFieldTypeList types = ReadUgFieldTypeList(part, in);
  if (!types.has_no_list) {
    if (in.packed() && in.PeekByte() != 0) return false;
    in.Skip(in.packed() ? 1 : 2);
  }
  // Where the fields are not understood to their end, the display block is found again by its object type.
  const std::int32_t mark = kUgSolidObjectType + (in.packed() ? 1 : 0);
  return DecodeUgRecordFields(part, in, types.ids, fields, {.mark = mark}) &&
         DecodeUgSolidHeader(part, in, kind, entry, types.header_ids);
}

bool DecodeUgSolidHeader(const UgPartContext& part, RecordCursor in, UgSolidKind kind, UgSolidEntry& entry,
                         std::span<const std::int32_t> header_ids) {
  ReadUgHeaderSubRecords(part, in, header_ids);
  // This test comes before the first write to the entry, which is what keeps it untouched on
  // failure.
  if (ReadObjectType(in, IsUgObjectTypeFirst(part)) != kUgSolidObjectType) return false;
  if (in.packed()) {
    DecodeUgSolidHeaderPacked(in, entry);
  } else {
    DecodeUgSolidHeaderFixed(in, kind, entry);
  }

  entry.section_key = entry.key_as_read = in.Uint();
  entry.kernel_id = in.Uint();
  // An entry that is used again for a face must not keep the values of a body.
  entry.closing_values.clear();
  if (kind == UgSolidKind::Body) {
    entry.closing_values = ReadClosingValues(in);
  } else {
    entry.colour_byte = DecodeUgFaceTail(in);
  }
  return true;
}

}  // namespace ostrel
