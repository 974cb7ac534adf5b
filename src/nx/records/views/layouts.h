// A layout is an arrangement of views in the graphics window. The current one is that in which the part was saved.
#pragma once

#include <cstdint>

#include "nx/partfile/part_context.h"

namespace ostrel {

// Fills `layout_table`. It needs the object table.
void ReadUgLayouts(UgPartContext& part);

// The view of a LAYOUT_layout_cache object; 0 for any other object.
int32_t GetUgLayoutCacheTarget(int32_t object);

// The layout that the drawing parameters name; 0 for none.
int32_t FindCurrentUgLayout(const UgPartContext& part);

// That layout, unless it is a canned one or none and the display root knows better. It needs `layout_table`.
int32_t ChooseCurrentUgLayout(const UgPartContext& part);

}  // namespace ostrel
