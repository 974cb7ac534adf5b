// The operations that take a record of any kind and go by its code. Transformation is in transform/transform.h.

#pragma once

#include "records/record.h"

namespace ostrel {

// A new record of that code with its defaults; empty for a code that cannot be created this way.
Ref<st_record> st_new_entity(TypeCode code);

// Makes the target, a record of the source's struct, a deep copy of the source; it keeps its holders. Answers
// kRecordKindNotHandled, and changes nothing, for the kinds that are copied only inside a select: topology, sheets and
// most annotations. CopyRecord (record.h) takes every kind.
int st_copy_entity(st_record& target, const st_record& source);

// Lets go of a record, as dropping the handle does. A kind that lives only inside another record is reported on the
// trace stream and left alone. The answer is always kRecordDone.
int st_free_entity(Ref<st_record>& record);

// The header of an entity, which for a point replica is that of its point. It never looks through a select. No entity,
// or a kind without drawing attributes, gives a fresh header.
st_header st_get_entity_header(const st_record* entity);

// Stores the header on the entity, and on down through curve selects, trimmed curves and the elements of sets.
void st_set_entity_header(st_record* entity, const st_header& header);

}  // namespace ostrel
