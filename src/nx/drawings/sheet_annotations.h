// The annotations that the current view shows, each handed to the converter of its kind.
#pragma once

#include "nx/drawings/sheet_view.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {

// Appends what the object becomes to the view's output. An object that is no annotation gives nothing.
void AddSheetAnnotation(const UgObjectEntry& object, SheetView& view);

}  // namespace ostrel
