// The entrance to this folder: an annotation object as one symbol record.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// For labels, ID symbols, frames, welds, targets, tables, finish symbols, user symbols and assorted parts. Null for
// any other kind, when nothing is drawn, and when one of the texts lies outside the view.
Ref<st_symbol> ConvertUgAnnotationSymbol(int32_t object);

}  // namespace ostrel
