// Which kinds of object belong to the model of a part, as opposed to its drawings.
#pragma once

#include <cstdint>

#include "nx/partfile/object_kind.h"

namespace ostrel {

// Notes, labels, dimensions, symbols and tables that become one placed annotation each.
bool IsUgPlacedAnnotationKind(ObjectKind kind);

// These and the few that are listed with them but draw nothing of their own.
bool IsUgListedAnnotationKind(ObjectKind kind);

bool IsUgToleranceFeatureKind(ObjectKind kind);

// Points, curves, axes and coordinate systems.
bool IsUgWireframeKind(ObjectKind kind);

// What a list of features may hold, and a list of geometry may not.
bool IsUgAnnotationKind(ObjectKind kind);

// What a model view of the current part can show. Tolerance features count from NX 1 on.
bool IsUgModelViewKind(ObjectKind kind);

// 20 for a part of NX 2 or later, 19 for one of NX 1; 0 for an older one and without a part.
std::int32_t GetUgRecentLevel();

}  // namespace ostrel
