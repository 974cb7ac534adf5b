// Kernel curves as B-spline records.
#pragma once

#include <optional>

#include "kernel/pk/types.h"
#include "records/select.h"

namespace ostrel {

// An answer besides the kernel's error codes: its description of the curve is of no use.
inline constexpr int kPkNothingMade = -1;

enum class PkCurveSpace {
  Model,      // Lengths are scaled to the model's unit.
  Parameter,  // x and y are a surface's u and v, and stay as they are.
};

// Fills the select with a clamped rational B-spline curve over the interval, or over the whole curve when none is
// given. The tolerance is 1e-7 m, loosened as far as it takes. A B-curve that the kernel will not cut comes whole,
// under a trimmed curve. Answers 0, or an error and an empty select.
int ConvertPkCurveToBspline(PK_ENTITY_t curve, st_curve_select& select, std::optional<PK_INTERVAL_t> interval,
                            PkCurveSpace space = PkCurveSpace::Model);

// The same for an intersection curve or an SP-curve, which can only be approximated.
int ConvertPkProceduralCurve(PK_ENTITY_t curve, st_curve_select& select, std::optional<PK_INTERVAL_t> interval);

}  // namespace ostrel
