// Typed fields: those whose stored type tells their layout, whatever their key.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nx/partfile/field_values.h"
#include "nx/partfile/record_cursor.h"
#include "nx/partfile/type_map.h"

namespace ostrel {

struct UgPartContext;

// Whether a field of some type has an element count.
enum class UgCountMode { Unknown = -1, Single = 0, Counted = 1 };

UgCountMode ClassifyUgFieldType(UgTypeCode type);

// The count of a counted field: a flag byte, and unless that is 0 the count. Any other field has one element.
std::int32_t ReadUgOptionalCount(RecordCursor& in, UgCountMode mode);

// Appends an entry of `count` zeros or unset texts.
UgFieldValue& AllocUgFieldValues(UgFieldValueList& fields, UgFieldKey key, UgFieldKind kind, std::size_t count);

enum class UgTypedField { NotTyped = 0, Read = 1, Absent = 2 };

// Reads a field and appends its entries. A count or a length that cannot be true leaves the cursor failed.
UgTypedField ReadUgTypedField(const UgPartContext& part, UgTypeCode type, RecordCursor& in, UgFieldValueList& fields);

}  // namespace ostrel
