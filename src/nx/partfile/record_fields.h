// The head of an object record: a list of field types, then one field for each. The display block and the data of the
// object's own class follow it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nx/partfile/field_values.h"
#include "nx/partfile/record_cursor.h"

namespace ostrel {

struct UgPartContext;

struct UgFieldTypeList {
  std::int32_t leading_value = 0;
  std::vector<std::int32_t> ids;         // The stored type of each field, in field order.
  std::vector<std::int32_t> header_ids;  // The types of the header sub-records that are still to come.
  bool has_sub_record = false;           // Header sub-records were stepped over.
  bool has_no_list = false;              // Nothing but those: the record has no field list and no end mark.
};

// Whether a list of header ids may stand in front of the field types, as in the records of newer parts.
enum class UgNestedHeader { Absent, Detect };

// Reads from the start of a record, and leaves the cursor on the list's end mark.
UgFieldTypeList ReadUgFieldTypeList(const UgPartContext& part, RecordCursor& in,
                                    UgNestedHeader nested = UgNestedHeader::Detect);

// Steps over the end mark of a field-type list, if the cursor is on one.
bool SkipUgFieldListEnd(RecordCursor& in);

struct UgFieldOptions {
  // Not 0: in the older record layout, move on behind the fields to this value (a word; a byte when packed).
  std::int32_t mark = 0;
  // Fixed-width parts list rows may hold two five-byte stubs in place of their two fields.
  bool leading_pair = false;
};

// Decodes one field for each type id into `fields`, which it empties first. False when the record ended or the mark
// was not found; the fields decoded until then stay.
bool DecodeUgRecordFields(const UgPartContext& part, RecordCursor& in, std::span<const std::int32_t> type_ids,
                          UgFieldValueList& fields, const UgFieldOptions& options = {});

struct UgRecordHead {
  UgFieldValueList fields;
  std::vector<std::int32_t> header_ids;  // For `DecodeUgDisplayHeader`.
};

// Reads the type list and the fields from the start of a record, and leaves the cursor behind them.
UgRecordHead ReadUgRecord(const UgPartContext& part, RecordCursor& in, const UgFieldOptions& options = {});

// The fields alone; none when the type list reaches the record's end.
UgFieldValueList DecodeUgRecordAt(const UgPartContext& part, RecordCursor in);

}  // namespace ostrel
