// The list of field types that opens an object record. From NX 2 on a list of header ids stands in front of it, and
// the field types are the content of one of those headers: the optional pointer value.
#include <algorithm>

#include "nx/partfile/display_header.h"
#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"

namespace ostrel {
namespace {

constexpr std::int32_t kFixedEndMark = 0xFFFF;
// The lead of the packed slot number that follows the header ids.
constexpr std::uint8_t kSlotLead = 240;

enum class LastHeader { FieldList, SubRecord, Other };

// The type of the header in front of the terminator, which is the last of the ids.
LastHeader ClassifyLastHeader(const UgTypeMap& map, const std::vector<std::int32_t>& ids) {
  if (ids.size() < 2) return LastHeader::FieldList;
  switch (TranslateUgTypeCodeOr0(map, ids[ids.size() - 2])) {
    case UgTypeCode::OM_opt_pointer_value:
      return LastHeader::FieldList;
    case UgTypeCode::OM_opt_double_values:
    case UgTypeCode::OM_OptBoolValue:
    case UgTypeCode::OM_OptTagValue:
      return LastHeader::SubRecord;
    default:
      return LastHeader::Other;
  }
}

// Steps over the sub-records at the cursor, and notes whether the field list is missing behind them.
void PassSubRecords(const UgPartContext& part, RecordCursor& in, UgFieldTypeList& list) {
  ReadUgHeaderSubRecords(part, in, list.header_ids);
  list.has_sub_record = true;
  list.has_no_list = std::ranges::none_of(list.header_ids, [&](std::int32_t id) {
    return TranslateUgTypeCodeOr0(part.type_map(), id) == UgTypeCode::OM_opt_pointer_value;
  });
  list.header_ids.clear();
}

void KeepKnownUgHeaderIds(const UgTypeMap& map, std::vector<std::int32_t>& ids) {
  std::erase_if(ids, [&](std::int32_t id) { return TranslateUgTypeCodeOr0(map, id) == UgTypeCode::None; });
  std::ranges::reverse(ids);
}

// NX 2 wrote records of both forms. A nested header shows by the slot number behind its end mark.
bool DetectUgNestedHeaderFixed(const UgPartContext& part, RecordCursor in) {
  if (part.version_level != kUgLevelNx2) return part.version_level > kUgLevelNx2;
  while (!in.AtEnd()) {
    if (in.Fixed16() != kFixedEndMark) continue;
    const std::int32_t slot = in.Fixed32();
    return slot == 0 || slot == 2;
  }
  return false;
}

bool IsPackedSlotMark(const RecordCursor& at) {
  return at.PeekByte() == 0 && at.PeekByte(1) == kSlotLead && at.PeekByte(2) == 0;
}

bool DetectUgNestedHeaderPacked(const UgPartContext& part, RecordCursor in) {
  if (part.version_level != kUgLevelNx2) return part.version_level > kUgLevelNx2;
  while (!in.AtEnd() && in.PeekByte() != 0) in.Skip(1);
  return !in.AtEnd() && IsPackedSlotMark(in);
}

// The two below read the header ids. They move the cursor to the field types and give true, or to where the record
// goes on without any and give false.

bool PassNestedHeaderFixed(const UgPartContext& part, RecordCursor& in, UgFieldTypeList& list) {
  const RecordCursor start = in;
  list.header_ids.push_back(in.Fixed16());
  RecordCursor terminator = in;
  std::int32_t id = in.Fixed16();
  list.header_ids.push_back(id);
  while (id != kFixedEndMark && (id != 0 || list.header_ids.size() == 2)) {
    terminator = in;
    id = in.Fixed16();
    list.header_ids.push_back(id);
  }

  const LastHeader last = ClassifyLastHeader(part.type_map(), list.header_ids);
  if (last == LastHeader::Other) {
    in = terminator;
    return false;
  }
  if (last == LastHeader::SubRecord) PassSubRecords(part, in, list);
  if (list.has_no_list) return false;

  const auto is_slot = [&](std::int32_t value) { return value == 0 || (value == 2 && last == LastHeader::FieldList); };
  if (id == kFixedEndMark && is_slot(in.Fixed32())) return true;

  in = start;
  if (start.Peek(2).Fixed16() != kFixedEndMark || !is_slot(start.Peek(5).Fixed32())) return true;
  in.Skip(9);
  return false;
}

// What is left when a packed header has not ended within its record.
void SearchPackedFieldTypes(RecordCursor& in) {
  for (RecordCursor at = in.Peek(1); !at.AtEnd(); at.Skip(1)) {
    if (IsPackedSlotMark(at)) {
      in = at.Peek(3);
      return;
    }
  }
}

bool PassNestedHeaderPacked(const UgPartContext& part, RecordCursor& in, UgFieldTypeList& list) {
  const RecordCursor start = in;
  std::int32_t id = in.Peek().Short();
  list.header_ids.push_back(id);
  while (id != 0 && in.position() + 4 < in.end()) {
    in.SkipShorts();
    id = in.Peek().Short();
    list.header_ids.push_back(id);
  }

  const LastHeader last = ClassifyLastHeader(part.type_map(), list.header_ids);
  if (last == LastHeader::Other) return false;
  if (last == LastHeader::SubRecord) {
    in.Skip(1);
    PassSubRecords(part, in, list);
    if (list.has_no_list) return false;
    if (in.PeekByte() == kSlotLead || IsPackedSlotMark(in)) {
      in.Skip(in.PeekByte() == kSlotLead ? 2 : 4);
      return true;
    }
  } else if (in.PeekByte() == 0 && in.PeekByte(1) == kSlotLead) {
    in.Skip(3);
    return true;
  }

  in = start;
  if (id == 0) {
    KeepKnownUgHeaderIds(part.type_map(), list.header_ids);
    return false;
  }
  if (part.version_level >= kUgLevelNx4) SearchPackedFieldTypes(in);
  return true;
}

// These give false when the record has no list to read.

bool ReadUgFieldTypeListFixed(const UgPartContext& part, RecordCursor& in, bool detect, UgFieldTypeList& list) {
  if (in.Peek().Fixed16() == kFixedEndMark) return false;
  if (detect && DetectUgNestedHeaderFixed(part, in) && !PassNestedHeaderFixed(part, in, list)) return false;
  while (in.Peek().Fixed16() != kFixedEndMark) {
    list.ids.push_back(in.Fixed16());
    if (in.AtEnd()) break;
  }
  return true;
}

bool ReadUgFieldTypeListPacked(const UgPartContext& part, RecordCursor& in, bool detect, UgFieldTypeList& list) {
  if (in.Peek().Short() == 0) return false;
  if (detect && DetectUgNestedHeaderPacked(part, in) && !PassNestedHeaderPacked(part, in, list)) return false;
  if (in.Peek().Uint() == 0) return true;
  while (in.PeekByte() != 0) {
    list.ids.push_back(in.Int());
    if (in.AtEnd() || list.ids.back() == 0) break;
  }
  return true;
}

}  // namespace

UgFieldTypeList ReadUgFieldTypeList(const UgPartContext& part, RecordCursor& in, UgNestedHeader nested) {
  UgFieldTypeList list;
  in.SkipShorts(2);
  list.leading_value = in.Int();

  const bool detect = nested == UgNestedHeader::Detect;
  if (in.packed() ? ReadUgFieldTypeListPacked(part, in, detect, list)
                  : ReadUgFieldTypeListFixed(part, in, detect, list)) {
    // Both lists are stored last to first.
    std::ranges::reverse(list.ids);
    KeepKnownUgHeaderIds(part.type_map(), list.header_ids);
  }
  return list;
}

bool SkipUgFieldListEnd(RecordCursor& in) {
  RecordCursor behind = in;
  const bool on_mark = in.packed() ? behind.Byte() == 0 : behind.Fixed16() == kFixedEndMark;
  if (!on_mark || behind.position() == in.position()) return false;
  in = behind;
  return true;
}

}  // namespace ostrel
