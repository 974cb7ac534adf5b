// The references of an object record that need the object table to be understood, and the records of layouts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "nx/partfile/field_values.h"
#include "nx/partfile/record_cursor.h"

namespace ostrel {

struct UgObjectRecord;

// Fills `references`, when it is still empty, with the groups and views that the fields name, followed by the
// `refSets` of the object's entry. Occurrences come out negated. `references` may be that very list.
void CollectUgReferences(int32_t object, const UgFieldValueList& fields, std::vector<int32_t>& references);

// Puts every object that an assorted annotation is attached to into `spareList`.
void CollectUgAnnotationAssociations(const UgFieldValueList& fields, int32_t object, UgObjectRecord& record);

// Turns references from the occurrence block to the views of the drawings into the indices of those views.
void RemapUgViewMemberIds(std::vector<int32_t>& ids);

// The object that a reference names; 0 when the part has no entry for it.
int32_t FindUgObjectIndex(int32_t reference);

// The first integer of an object's record, taken as a reference; 0 for an object without an entry.
int32_t ReadUgObjectFirstRef(int32_t object);

// The key of the embedded section that holds a SOLID_body object.
std::optional<int32_t> FindUgSectionRecord(int32_t body);

// Reads from the start of the record.
void Read_LAYOUT_layout_cache(RecordCursor& in, UgObjectRecord& record);

// Reads a LAYOUT_base or LAYOUT_canned from behind its fields.
void Read_LAYOUT_canned(RecordCursor& in, UgObjectRecord& record);

// Reads from behind the coordinates of a POINT. A point that lies on a face gets that face as its `targetRef`.
void ReadUgPointSurfaceParms(RecordCursor& in, UgObjectRecord& record);

}  // namespace ostrel
