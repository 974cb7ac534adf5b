// Keyed fields: those whose type does not tell their layout. A catalogue for each coding knows it by the field's key.
#pragma once

#include "nx/partfile/field_values.h"
#include "nx/partfile/fields/typed_fields.h"
#include "nx/partfile/record_cursor.h"

namespace ostrel {

enum class UgKeyedField { Read, UnknownKey, Refused };

// Reads what follows the key and appends the field's entries. A count or a length that cannot be true leaves the
// cursor failed.
UgKeyedField ReadUgKeyedField(UgFieldKey key, UgCountMode mode, RecordCursor& in, UgFieldValueList& fields);

}  // namespace ostrel
