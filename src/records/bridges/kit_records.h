// Rational B-spline records to and from the objects of the NURBS kit.
#pragma once

#include "nurbs/kit/curve.h"
#include "nurbs/kit/surface.h"
#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

KitResult<KitBSplineCurve> CurveEntityToKit(const st_b_spline_curve& curve);
Ref<st_b_spline_curve> KitCurveToEntity(const KitBSplineCurve& curve);

// A surface that the kit refuses for not being clamped is tried again as a clamped copy. The hierarchy word of the
// header counts these tries, and a surface that has 2 there is refused.
KitResult<KitBSplineSurface> SurfaceEntityToKit(const Ref<st_b_spline_surface>& surface);
Ref<st_b_spline_surface> KitSurfaceToEntity(const KitBSplineSurface& surface);

// RestrictKitSurfaceToBox within the surface's own domain: the range of its knots, unless it had to be clamped.
KitRestriction RestrictToParameterBox(KitBSplineSurface& surface, ParameterBox& box);

}  // namespace ostrel
