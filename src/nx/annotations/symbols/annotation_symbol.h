// The entrance to this folder: an annotation object as one symbol record.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// For labels, ID symbols, frames, welds, targets, tables, finish symbols, user symbols and assorted parts. Null for
// any other kind, when nothing is drawn, and when one of the texts lies outside the view.
Ref<st_symbol> ConvertUgAnnotationSymbol(int32_t object);

// The text, the curves and the arrows of an annotation that is put together from assorted parts.
Ref<st_symbol> BuildUgAnnotationSymbol(int32_t object);

}  // namespace ostrel
