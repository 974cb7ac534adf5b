// Drawing a curve of which single views erase or restyle stretches. This is how NX stores hidden lines.
//
// The curves are given in model coordinates. What is added to the list lies on the sheet, clipped to the current view.
#pragma once

#include <cstdint>
#include <span>

#include "nx/records/tables/component_instance.h"
#include "nx/records/views/sheet_curve_list.h"

namespace ostrel {

// Draws a curve with those of the edits that name the view: each edited stretch in its own style, then the rest. The
// pieces of a line are lines; those of any other curve are B-splines, trimmed unless they are whole.
void AddEdgeWithViewEdits(int32_t view, SheetCurveList& list, const st_curve_select& curve,
                          std::span<const UgViewEdit> edits);
// The same for an entry's `curve`, if it has one, and `items`.
void AddEdgeWithViewEdits(int32_t view, SheetCurveList& list, const UgComponentInstance& entry);

// What an edit makes of its stretch. Font 0 erases it.
struct UgViewEditStyle {
  int32_t font = 8;
  int32_t width = 3;
};

// A code that is not known gives the defaults.
UgViewEditStyle DecodeViewEditStyle(int32_t code);

}  // namespace ostrel
