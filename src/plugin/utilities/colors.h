// Colours as packed numbers, and the palette of the AutoCAD Color Index.
#pragma once

#include <cstdint>
#include "plugin/host/database.h"

namespace quillat {
inline namespace ArxUtilityHelpers {

// Red in the lowest byte, then green and blue.
using PackedRgb = std::uint32_t;

inline constexpr PackedRgb kWhite = 0xFFFFFF;

constexpr PackedRgb PackRgb(RgbBytes rgb) { return rgb[0] | rgb[1] << 8 | rgb[2] << 16; }

// White for an index outside 1 to 255.
PackedRgb AciIndexToRgb(int index);

AcCmColor MakeRgbColor(PackedRgb rgb);

}  // namespace ArxUtilityHelpers
}  // namespace quillat
