// The length units of parts, of the kernel, which counts in metres, and of the output.
#pragma once

#include "parasolid/model_units.h"
#include "parasolid/ug_session.h"
#include "records/placement.h"

namespace ostrel {

inline constexpr double kMillimetresPerInch = 25.4;

// The unit of the current part; millimetres without one.
UgUnits GetUgPartUnits();

// What the lengths of the current part are multiplied by on the way out: 25.4 for an inch part under INCH_TO_MM,
// otherwise 1.
double GetUgUnitScale();

// How long the unit is in which the current part is drawn: 25.4 for an inch part, otherwise 1. That holds under
// INCH_TO_MM too, which enlarges a sheet only once it is drawn.
double MillimetresPerDrawnUnit();

// A placement whose origin is in metres, in the unit of the model header. When that is the millimetre and the part is
// in inches, the scale converts the part's lengths too.
st_transformation ScaleTransformToModelUnits(st_transformation placement);

// Under INCH_TO_MM, scales the placement of the current part, a component, whose unit is not the top part's.
void ScaleComponentToPartUnits(st_transformation& placement);

}  // namespace ostrel
