// Converts a part for a fuzz target, and checks what every conversion promises.
#pragma once

#include <string_view>

#include "util/byte_view.h"

namespace ostrel::fuzz {

// The part is converted under the first name; a sound part with the second lies beside it, for assemblies to hold.
inline constexpr char kPartName[] = "top.prt";
inline constexpr char kComponentName[] = "pin.prt";

// Aborts on an internal error, a failure without a message, a leaked record, a cut drawing or a harmed input.
void ConvertAndCheck(ByteView part, std::string_view configuration = {});

}  // namespace ostrel::fuzz
