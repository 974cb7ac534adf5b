// Where records meet the toolkit's objects: a header from an attribute dictionary, and a mesh carried as a record.

#pragma once

#include "records/record.h"
#include "util/zel_entity.h"

namespace ostrel {

// Lets a toolkit mesh stand in a list of records. A copy of the record shares the mesh.
struct st_toolkit_mesh : RecordOf<st_record, kToolkitMeshType> {
  Zel_SmartPtr<Zel_Entity> mesh;
};

// The header with the dictionary's attributes. Those named "0", "1" and so on, up to the first that is missing, become
// its integer values. No dictionary gives a fresh header.
st_header st_header_from_info(const Zel_SmartPtr<Zel_Info>& info);

// A fresh header with only those integer values. Throws Zel_Exception for an entity without a dictionary.
st_header st_header_values_from_entity(const Zel_SmartPtr<Zel_Entity>& entity);

}  // namespace ostrel
