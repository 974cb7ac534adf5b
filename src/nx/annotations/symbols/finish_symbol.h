// A combined surface-finish symbol: the texts of its attributes, its leaders and its user symbols.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

Ref<st_symbol> ConvertUgCombinedFinishSymbol(int32_t object);

// A small closed arrowhead that points up at the last point of a line, which must have one.
Ref<st_leader_terminator> MakeStubTerminator(const st_polyline& line);

}  // namespace ostrel
