// The points, curves and bodies that the current view shows: placed, edited, clipped and appended to its output.
#pragma once

#include "nx/drawings/sheet_view.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {

void AddSheetPoint(const UgObjectEntry& object, SheetView& view);
void AddSheetLine(const UgObjectEntry& object, SheetView& view);
void AddSheetSpline(const UgObjectEntry& object, SheetView& view);
// An arc, an ellipse or a parabola.
void AddSheetConic(const UgObjectEntry& object, SheetView& view);

// A SOLID_body, or the SOLVIEW that ties one to the view. A body that has such objects is drawn through them alone.
void AddSheetBody(const UgObjectEntry& object, SheetView& view);

// The edges of that body, which may be a component's. Null when it is hidden, or drawn in this view already.
Ref<st_geometric_set> ConvertBodyInView(const UgObjectEntry& object, SheetView& view);

}  // namespace ostrel
