// The edges of a solid body as the current view shows them.
#pragma once

#include <cstdint>
#include <optional>

#include "nx/records/views/sheet_curve_list.h"
#include "records/placement.h"

namespace ostrel {

struct UgObjectRecord;

// Adds the edges of one body, on the sheet and clipped. `owner` is the key of the body's section, or the part
// occurrence of a component, which then has a placement. Of the view, `secondRef` (its own index) and `layerVisible`
// are read.
void AddBodyEdgesToView(SheetCurveList& list, int32_t owner, const UgObjectRecord& view,
                        const std::optional<st_transformation>& placement = std::nullopt);

// Takes a curve that was loaded at one placement of its component to another.
void MoveComponentCurve(st_curve_select& curve, const std::optional<st_transformation>& from,
                        const st_transformation& to);

}  // namespace ostrel
