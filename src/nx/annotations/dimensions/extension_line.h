// The line or arc that leads from what a dimension measures to its arrow.
#pragma once

#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgObjectRecord;

enum class UgExtensionLine { First, Second };

// On the sheet; null when the dimension has no such line. An arc is taken before a line. The strokes of a symbol that
// is embedded in the line are added to `geometry`.
Ref<st_dimension_curve> BuildExtensionLineElement(const UgObjectRecord& record, UgExtensionLine which,
                                                  Ref<st_geometric_set>& geometry);

// Counterclockwise in the sheet, from 0 up to a full turn.
double GetDirectionAngleFromX(const Zel_Vector3D& direction);

}  // namespace ostrel
