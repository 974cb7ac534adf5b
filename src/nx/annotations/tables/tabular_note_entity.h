// The older form of a tabular note: one object that holds its column widths and row heights and lists its cells.

#pragma once

#include <cstdint>

#include "records/sets.h"

namespace ostrel {

// The set is empty for an object of another kind.
Ref<st_geometric_set> ConvertUgTabularNoteEntity(int32_t object);

}  // namespace ostrel
