// Hatches, fills and target areas. NX stores their finished strokes.
#pragma once

#include <cstdint>

#include "records/sets.h"

namespace ostrel {

// The strokes on the sheet, clipped to the view. The set is empty for an object of another kind.
Ref<st_geometric_set> ConvertUgHatch(int32_t object);

}  // namespace ostrel
