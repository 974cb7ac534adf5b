// The instances of datum targets, which mark a point, a line or an area of the part.
#pragma once

#include <cstdint>
#include <string_view>

#include "nx/annotations/pmi/tolerance_fdt.h"

namespace ostrel {

// The marker, the leaders, the label (the letter followed by the number) and, for an area, its size.
ToleranceFdt ConvertUgPointTolInstance(int32_t object, std::string_view letter, int32_t number);

}  // namespace ostrel
