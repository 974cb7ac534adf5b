// The bodies and faces of a part, each tied to the embedded section that holds its geometry.
#pragma once

#include <span>

#include "nx/partfile/part_context.h"

namespace ostrel {

// Needs the object table. In a part that has bodies it also merges the layers of the model views into `layer_status`.
UgSolidLists ReadUgSolidLists(UgPartContext& part);

// A body gets the directory entry that has its key. The bodies that find none share out the entries left over.
void AssignUgDirectoryEntries(std::span<const UgDirectoryEntry> directory, std::span<UgSolidEntry> bodies);

}  // namespace ostrel
