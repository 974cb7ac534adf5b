// Kernel curves as B-spline records.
#pragma once

#include <optional>

#include "kernel/pk/geometry.h"
#include "records/curves.h"

namespace ostrel {

// An answer besides the kernel's error codes: its description of the curve is of no use.
inline constexpr int kPkNothingMade = -1;

enum class PkCurveSpace {
  Model,      // Lengths are scaled to the model's unit.
  Parameter,  // x and y are a surface's u and v, and stay as they are.
};

inline Logical LogicalOf(bool value) { return value ? Logical::True : Logical::False; }

// The kernel's B-curve at 1e-7 m, or at the first tolerance up to 0.1 m that it accepts.
PkResult<PkMadeBcurve> MakePkBcurve(PK_ENTITY_t curve, PK_INTERVAL_t interval, bool exact);

// The same for a curve that has no exact form. An interval that the kernel refuses is mended, or at last given up for
// the whole curve.
PkResult<PkMadeBcurve> ApproximatePkCurve(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval);

Ref<st_b_spline_curve> SplineRecord(const PK_BCURVE_sf_t& form, PkCurveSpace space);

// Fills the select with a clamped rational B-spline curve over the interval, or over the whole curve when none is
// given. The tolerance is 1e-7 m, loosened as far as it takes. A B-curve that the kernel will not cut comes whole,
// under a trimmed curve. Answers 0, or an error and an empty select.
int ConvertPkCurveToBspline(PK_ENTITY_t curve, st_curve_select& select, std::optional<PK_INTERVAL_t> interval,
                            PkCurveSpace space = PkCurveSpace::Model);

// The same for an intersection curve or an SP-curve, which can only be approximated.
int ConvertPkProceduralCurve(PK_ENTITY_t curve, st_curve_select& select, std::optional<PK_INTERVAL_t> interval);

}  // namespace ostrel
