// Toolkit curves and surfaces to and from the NURBS kit, and what the kit does for them.
#pragma once

#include <optional>

#include "nurbs/kit/curve.h"
#include "nurbs/kit/surface.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/surfaces/nurbs_surface.h"

namespace ostrel {

// Both throw "NULL Pointer" for a null curve. The second takes the NURBS form of any curve.
KitResult<KitBSplineCurve> NurbsCurveToKit(const Zel_SmartPtr<Zel_NurbsCurve>& curve);
KitResult<KitBSplineCurve> LoadCurrentKitCurve(const Zel_SmartPtr<Zel_Curve>& curve);
// Null when the kit gave no curve, or the toolkit refuses it.
Zel_SmartPtr<Zel_NurbsCurve> KitCurveToNurbsCurve(const KitResult<KitBSplineCurve>& curve);

// A surface that is not clamped is refused.
KitResult<KitBSplineSurface> NurbsSurfaceToKit(const Zel_SmartPtr<Zel_NurbsSurface>& surface);
Zel_SmartPtr<Zel_NurbsSurface> KitSurfaceToNurbsSurface(const KitBSplineSurface& surface);

// The offset of the curve's NURBS form, with its knots stretched over the curve's domain; null when the kit fails.
Zel_SmartPtr<Zel_NurbsCurve> OffsetNurbsCurve(const Zel_SmartPtr<Zel_Curve>& curve, double distance,
                                              const Zel_Vector3D& direction);

// The part inside the box; the surface itself when nothing is cut off; null when it is no NURBS surface or the kit
// refuses it. A side of the box without length is widened, and the box is clamped to the knots.
Zel_SmartPtr<Zel_NurbsSurface> RestrictNurbsSurfaceToBox(const Zel_SmartPtr<Zel_Surface>& surface, ParameterBox& box);

// The unit normal; nothing when the kit refuses the surface or finds none.
std::optional<Zel_Vector3D> NurbsSurfaceNormal(const Zel_SmartPtr<Zel_NurbsSurface>& surface, double u, double v);

}  // namespace ostrel
