// The entrance to this folder: an annotation object as one symbol record.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// For labels, ID symbols, frames, welds, targets, tables, finish symbols, user symbols and assorted parts. Null for
// any other kind, when nothing is drawn, and when one of the texts lies outside the view.
// `feature`, if given, receives the replica of the object that a GD&T frame is attached to.
Ref<st_symbol> ConvertUgAnnotationSymbol(int32_t object, Ref<st_drawing_replica>* feature = nullptr);

}  // namespace ostrel
