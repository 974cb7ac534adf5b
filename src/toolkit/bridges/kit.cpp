// Toolkit curves and surfaces to and from the NURBS kit.
#include "toolkit/bridges/kit.h"

#include <utility>

#include "nurbs/kit/offset.h"
#include "records/bridges/kit_records.h"

namespace ostrel {

// Passes curve and surface data to the kit, lets the kit offset, restrict or evaluate them, and
// builds toolkit objects from what comes back. Kit failures travel as empty results, which the
// functions here turn into a null pointer or an empty optional. Weights go through UsableWeights
// on the way back, before the toolkit object is created.
KitResult<KitBSplineCurve> NurbsCurveToKit(const Zel_SmartPtr<Zel_NurbsCurve>& curve) {
  return KitCreateBsplineCurve(curve->GetData());
}

KitResult<KitBSplineCurve> LoadCurrentKitCurve(const Zel_SmartPtr<Zel_Curve>& curve) {
  return NurbsCurveToKit(curve->GetNurbsCurve());
}

Zel_SmartPtr<Zel_NurbsCurve> KitCurveToNurbsCurve(const KitResult<KitBSplineCurve>& curve) {
  if (!curve) return nullptr;
  bspline::CurveData data = KitReadBsplineCurve(*curve);
  data.weights = UsableWeights(data.weights, data.points.size());
  return Zel_NurbsCurve::Create(std::move(data));
}

KitResult<KitBSplineSurface> NurbsSurfaceToKit(const Zel_SmartPtr<Zel_NurbsSurface>& surface) {
  // Unlike the curve version, a null surface becomes an empty result here instead of an exception.
  if (!surface) return KitStatus::Missing;
  const bspline::SurfaceData data = surface->GetData();
  return KitCreateBsplineSurface(data, KnotRanges(data));
}

Zel_SmartPtr<Zel_NurbsSurface> KitSurfaceToNurbsSurface(const KitBSplineSurface& surface) {
  bspline::SurfaceData data = KitReadBsplineSurface(surface);
  data.weights = UsableWeights(data.weights, data.points.size());
  return Zel_NurbsSurface::Create(std::move(data));
}

Zel_SmartPtr<Zel_NurbsCurve> OffsetNurbsCurve(const Zel_SmartPtr<Zel_Curve>& curve, double distance,
                                              const Zel_Vector3D& direction) {
  const ParameterRange domain = curve->GetDomain();
  const KitResult<KitBSplineCurve> basis = LoadCurrentKitCurve(curve);
  if (!basis) return nullptr;
  // A failed offset goes straight into the conversion, which returns null for an empty result, so
  // the one check below covers both the kit's failure and the toolkit's refusal.
  Zel_SmartPtr<Zel_NurbsCurve> offset =
      KitCurveToNurbsCurve(KitOffsetCurve(CurrentKitContext(), *basis, kKitOffsetTolerance, direction, distance));
  if (offset) offset->Reparameterize(domain.start, domain.end);
  return offset;
}

Zel_SmartPtr<Zel_NurbsSurface> RestrictNurbsSurfaceToBox(const Zel_SmartPtr<Zel_Surface>& surface, ParameterBox& box) {
  if (!surface) ThrowNullPointer();
  // A surface of another class comes out null, which NurbsSurfaceToKit reports as Missing, so the
  // next check covers it.
  auto whole = Zel_SmartPtr<Zel_NurbsSurface>::DownCast(surface);
  KitResult<KitBSplineSurface> piece = NurbsSurfaceToKit(whole);
  if (!piece) return nullptr;
  const KitRestriction restriction = RestrictToParameterBox(*piece, box);
  if (restriction == KitRestriction::Failed) return nullptr;
  // With nothing cut off, the caller gets the same object it passed in, not a copy; changing the
  // result then changes the input.
  return restriction == KitRestriction::Whole ? whole : KitSurfaceToNurbsSurface(*piece);
}

std::optional<Zel_Vector3D> NurbsSurfaceNormal(const Zel_SmartPtr<Zel_NurbsSurface>& surface, double u, double v) {
  const KitResult<KitBSplineSurface> in_kit = NurbsSurfaceToKit(surface);
  if (!in_kit) return std::nullopt;
  const KitResult<Zel_Vector3D> normal = KitEvaluateSurfaceNormal(CurrentKitContext(), *in_kit, {.u = u, .v = v});
  return normal ? std::optional(*normal) : std::nullopt;
}

}  // namespace ostrel
