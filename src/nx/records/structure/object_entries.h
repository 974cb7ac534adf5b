// Making the entries of the objects of one class.
#pragma once

#include "nx/partfile/part_context.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {

// Fills the slots of the class's objects in `list`, which has one for each object of the block, and adds the objects
// to the part tables that their class belongs in. The class must be one that has a kind.
void ReadUgPartTables(UgPartContext& part, const UgClassTable& table, const UgClassDef& definition, UgObjectList& list);

}  // namespace ostrel
