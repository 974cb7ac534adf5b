// A placed user symbol: the curves, hatches and texts of its master, with leaders of its own.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// The master's curves stay as they are stored, except in the model, where they are turned into the symbol's plane.
Ref<st_symbol> ConvertUgUserSymbol(int32_t object);

// The symbol as the current view of a sheet shows it.
Ref<st_symbol> ConvertSheetUserSymbol(int32_t object);

}  // namespace ostrel
