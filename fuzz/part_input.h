// Converts a part for a fuzz target, and checks what every conversion promises.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/byte_view.h"

namespace ostrel::fuzz {

// The part is converted under the first name; a sound part with the second lies beside it, for assemblies to hold.
inline constexpr char kPartName[] = "top.prt";
inline constexpr char kComponentName[] = "pin.prt";

// Aborts on an internal error, a failure without a message, a leaked record, a cut drawing, a number that is not finite
// on its way to the drawing, or a harmed input.
void ConvertAndCheck(ByteView part, std::string_view configuration = {});

// Each road that a drawing may take to its file: R12, R14 or R2000, with curves as they are or as polylines.
inline constexpr int kRoadCount = 6;

// The configuration of a road, which the byte chooses modulo `kRoadCount`.
std::string ConversionSettings(std::uint8_t road);

}  // namespace ostrel::fuzz
