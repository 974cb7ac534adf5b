// From the bytes of a loaded part to the tables that every later reader relies on.
//
// All of this works on the current part context, since records are read through it on the way.
#pragma once

#include <functional>
#include <optional>

#include "nx/partfile/part_context.h"

namespace ostrel {

// The steps of the floors above that fall in the middle of the reading. Either may be empty.
struct UgStructureHooks {
  // Called for a part that stores no drawing, once one is made up of its views.
  std::function<void()> prepare_view_tables;
  // Called once the object lists stand, with the occurrence block selected. It reads the tree of an assembly.
  std::function<void()> load_component_tree;
};

// Reads everything, and gives the part's bodies and faces. Nothing when the structure is damaged.
std::optional<UgSolidLists> ReadUgPartStructure(UgPartContext& part, const UgStructureHooks& hooks = {});

// The same without the bodies and faces: the class blocks, the views, the colours and fonts, the parameters and the
// object table.
UgReadStatus ReadUgPartDescription(UgPartContext& part, const UgStructureHooks& hooks = {});

// Its first step: the four class tables with their census and type maps, and the coding of the records.
UgReadStatus ReadUgClassBlocks(UgPartContext& part);

// Its last step: the object table and all that is derived from it.
void BuildUgObjectTable(UgPartContext& part, const UgStructureHooks& hooks);

}  // namespace ostrel
