// From the records of an NX assembly's tree to the toolkit's components.
#pragma once

#include "nx/reader/components/component.h"
#include "nx/records/assembly/component_tree.h"

namespace ostrel {

// A part without children. The top of a tree, at depth 0, is never taken for inactive.
ComponentPtr MakeComponentFromRecord(const ComponentInfoData& record, int depth);

// With `own_node`, each assembly gets a last child that stands for the geometry in the assembly's own file.
ComponentPtr BuildComponentTreeFromRecords(const ComponentInfo& record, bool own_node, int depth = 0);

// The name of the reference set that a record chooses, without the blank that NX may store behind it.
Zel_String ReferenceSetOf(const ComponentInfoData& record);

// Gives each component the user colour of the record with its key. Nothing below a component without a record changes.
void ApplyComponentColours(const UgComponentTree& records, Zel_Component& component);

}  // namespace ostrel
