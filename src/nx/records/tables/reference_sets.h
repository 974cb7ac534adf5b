// Reference sets, groups and views: the objects that list other objects by name.
#pragma once

#include "nx/partfile/field_values.h"
#include "nx/partfile/part_context.h"

namespace ostrel {

bool IsUgReferenceSetKind(ObjectKind kind);

// Adds an object of such a kind to `group_table`. The cursor stands behind its display block.
void AddUgReferenceSet(UgPartContext& part, ObjectKind kind, const UgFieldValueList& fields, RecordCursor& in);

// Newer parts list the members of a set in objects of their own. This gives those members their `refSets`.
void AssignUgReferenceSets(UgPartContext& part);

}  // namespace ostrel
