// A section of a tabular note or parts list, as the lines and texts of a geometric set.

#pragma once

#include <cstdint>

#include "records/sets.h"

namespace ostrel {

// The set is empty for an object that is no section, and for a section whose rows and columns make no grid.
Ref<st_geometric_set> ConvertUgTabularNote(int32_t object);

}  // namespace ostrel
