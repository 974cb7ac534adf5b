// The cutting line of a section view, as its parent view shows it.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// The cut and bend segments, with at most two arrows. The symbol is empty for an object of another kind.
Ref<st_symbol> ConvertUgSectionLine(int32_t object);

// Where a sheet puts one of its views; the origin for its own view, and for a view that it does not have.
Zel_Point3D GetUgViewOffset(int32_t sheet, int32_t view);

}  // namespace ostrel
