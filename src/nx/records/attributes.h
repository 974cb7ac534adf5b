// Gathering the user attributes of an object from its decoded fields.

#pragma once

#include <cstdint>

#include "nx/partfile/attribute_list.h"
#include "nx/partfile/field_values.h"

namespace ostrel {

struct UgObjectEntry;

// Fills the list with the integer, real, valueless, date, string and reference attributes, in that order. A list that
// holds attributes already keeps them. `object` is the one that the fields belong to.
void ReadUgKeyedFields(UgAttributeList& list, int32_t object, const UgFieldValueList& fields);

// The same for the list of an entry of the object table.
void ReadUgEntryAttributes(UgObjectEntry& entry, const UgFieldValueList& fields);

}  // namespace ostrel
