// Notes and dimensions, which keep a record of their own kind while that holds all of them, and else become symbols.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// A composite text or a symbol, without the texts that start outside the view; null when none is left.
Ref<st_record> ConvertSheetNote(int32_t object);

// A linear dimension or a symbol; null for a dimension that is hidden or has no text.
Ref<st_record> ConvertSheetDimension(int32_t object);

// The text of an ordinate dimension or margin with its lines; null without a text inside the view.
Ref<st_symbol> ConvertSheetOrdinateDimension(int32_t object);

// Whether a corner of any of the texts lies inside the view. A composite without texts does; a missing one does not.
bool IsUgTextBoxInView(const st_composite_text* text);

}  // namespace ostrel
