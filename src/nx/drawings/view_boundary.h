// A detail view is bounded by a circle or by a chain of curves, in place of its rectangle.
#pragma once

#include "nx/drawings/sheet_view.h"
#include "nx/records/views/sheet_state.h"

namespace ostrel {

// Makes the boundary of the view, which must be the current one, that of the part context. A circle is also drawn.
void BeginViewBoundary(SheetView& view);
void EndViewBoundary();

// Whether the object is the circle that bounds the view.
bool IsViewBoundaryCircle(const SheetView& view, int32_t object);

// Rebuilds `boundaryFan` from the centre and the polygon.
void MakeViewBoundaryFan(UgViewBoundary& boundary);

}  // namespace ostrel
