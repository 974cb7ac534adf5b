// The walk over the drawable objects of a part, which is made once for each view: which of them the view shows, and
// who converts each kind.
#pragma once

#include <functional>

#include "nx/drawings/sheet_view.h"

namespace ostrel {

// Appends what the current view shows to its output. `must_end` is asked before each object.
void WalkSheetObjects(SheetView& view, const std::function<bool()>& must_end);

}  // namespace ostrel
