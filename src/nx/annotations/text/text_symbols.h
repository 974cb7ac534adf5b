// The symbols of a text that no DXF font has, which become lines and circles.

#pragma once

#include <cstddef>

#include "nx/records/output_entities.h"
#include "nx/records/text_run.h"
#include "records/annotations.h"

namespace ostrel {

// Draws the symbols among the pieces that the run has made, from `first_piece` on. Each piece keeps the letters that
// stand in its symbol, or a blank.
void PostProcessUgTextSymbols(const UgTextRun& run, st_composite_text& text, size_t first_piece,
                              OutputEntityList& list);

}  // namespace ostrel
