// The standard size and the unit of a sheet, as title blocks quote them.
#pragma once

#include "parasolid/ug_session.h"

namespace ostrel {

// Rewrites the attributes $SH_SHEET_SIZE and $SH_SHEET_UNITS of the current part. The sides are in the part's unit;
// the sheet's own decides between the metric and the inch series. A size that is in neither is "A0".
void SetSheetSizeAttributes(double height, double width, UgUnits sheet_unit);

}  // namespace ostrel
