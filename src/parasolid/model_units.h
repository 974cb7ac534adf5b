// The model header's unit, and the factor that takes the kernel's metres to it.
#pragma once

#include "parasolid/ug_session.h"

namespace ostrel {

struct st_model_header;

inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kInchesPerMetre = 39.37007874015748;

// The part's unit, or millimetres under INCH_TO_MM.
void SetModelUnits(st_model_header& model, UgUnits part_units);

// That of the current model header; millimetres without one.
double KernelLengthScale();

// The fixed texts of a model that came from transmit data. It is in millimetres until a receive says otherwise.
void FillStepHeader(st_model_header& header);

}  // namespace ostrel
