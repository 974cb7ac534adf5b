// An annotation of the model is stored in the plane of a view. These convert it in that plane, and wrap it in a replica
// whose transformation puts it back in space.
//
// They leave the part's view transformation as they found it, but open its `viewClipBox` wide: a caller that is in
// the middle of a view keeps that box itself.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

// The replica of any object, holding a symbol or a linear dimension, with the object's name, colour, layer and ids. An
// object that its view hides is converted too, and marked as blanked. Null when nothing is drawn, and for an object
// that is being converted already.
Ref<st_drawing_replica> ConvertObjectInView(int32_t object);

// The bare replica of a dimension, note or datum; null when nothing is drawn.
Ref<st_drawing_replica> BuildUgAnnotationReplica(int32_t object);

// The texts, leaders and geometry of an assorted annotation, in the current view. Never null.
Ref<st_symbol> BuildUgAnnotationSymbol(int32_t object);

// The symbol that a replica holds, or a new one with the parts of its dimension.
Ref<st_symbol> SymbolOfReplica(const st_drawing_replica& replica);

}  // namespace ostrel
