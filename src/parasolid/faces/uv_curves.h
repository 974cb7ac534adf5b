// The boundary of a kernel face as curves in the parameters of a surface. The kernel often refuses them at a fine
// tolerance, so they are asked for along a fixed sequence of options.
#pragma once

#include <span>
#include <vector>

#include "kernel/pk/faces.h"
#include "records/curves.h"

namespace ostrel {

struct FaceUvCurves {
  PK_ENTITY_t surface = PK_ENTITY_null;  // Made for the caller, like the curves.
  bool sense = false;
  std::vector<std::vector<PkTrimCurve>> loops;  // Of the first set only.
};

// PK_ERROR_cant_make_trimmed_sf for a plane and for a face without a surface; else the kernel's last code.
PkResult<FaceUvCurves> ComputeFaceUvCurves(PK_ENTITY_t face);

// The surface stays.
void DeleteUvCurves(const FaceUvCurves& curves);

// For the surfaces of `IsSurfaceSmall`, starting at 1e-8. The second try is a single one at 1e-4.
PkResult<PkTrimmedSurface> ComputeUvCurvesSmallSurface(PK_ENTITY_t face, bool second_try);

// The SP-curves of a stretch of a curve at the first tolerance that the kernel accepts: the given ones, and then 5e-6,
// 1e-5, 5e-5 and so on up to 1.
PkResult<PkTags> MakePkSpcurves(PK_ENTITY_t curve, PK_INTERVAL_t interval, PK_ENTITY_t surface,
                                std::span<const double> first_tolerances);

// Gives the segment the SP-curve's own curve as a pcurve that names no surface. Answers the kernel's code.
int MakePcurveFromSpcurve(PK_ENTITY_t spcurve, PK_INTERVAL_t interval, st_composite_curve_segment& segment);

// A pcurve over a curve in parameter space.
Ref<st_pcurve> MakePcurve(Ref<st_curve_select> curve, Ref<st_surface_select> surface = nullptr);

}  // namespace ostrel
