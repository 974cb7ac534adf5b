// The line and arc objects that an annotation is drawn with are of a few general classes. What each one is for is
// known only from the role that its annotation gives it.

#pragma once

#include <cstdint>

namespace ostrel {

enum class UgPieceShape { Line, Arc };

// Gives the object's entry the kind of its role: extension line, dimension line, stub and so on. An unknown role,
// or an object without an entry, changes nothing.
void SetUgAnnotationLineKind(int32_t object, int32_t role, UgPieceShape shape);

}  // namespace ostrel
