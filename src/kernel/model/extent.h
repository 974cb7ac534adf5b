// How far bodies and shells reach in space.
#pragma once

#include "kernel/model/body.h"

namespace ostrel::kernel {

struct SpaceBox {
  Vector low;
  Vector high;
};

// The box of the vertices, and of the control points of the edges and the doubly curved faces. Throws
// PK_ERROR_missing_geom for a body that has none.
SpaceBox ExtentOf(const Body& body);

// Whether the shell parts its region from others: it has faces, and only one side of each.
bool IsClosedShell(const Body& body, Index shell);

// Whether the shell is round its region, and not round an island in it.
bool IsOutermostShell(const Body& body, Index shell);

}  // namespace ostrel::kernel
