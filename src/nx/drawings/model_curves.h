// The curves and edges that were collected from the components of an assembly, as the current view shows them.
#pragma once

#include <vector>

#include "nx/drawings/sheet_view.h"

namespace ostrel {

// One set for each component whose edges show, in the order in which the components first appear.
std::vector<Ref<st_geometric_set>> AddModelCurveGroupsToView(const UgLayerFlags& layers);

// The curves that belong to no body.
void AddModelCurvesToView(SheetCurveList& pieces, const UgLayerFlags& layers);

// Appends both to the view, the loose curves as one set.
void AddModelGeometryToView(SheetView& view);

}  // namespace ostrel
