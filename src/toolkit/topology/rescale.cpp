// Brings faces back to unit parameters.
#include "toolkit/topology/rescale.h"

#include <cmath>
#include <vector>

#include "toolkit/curves/line.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/surfaces/derived_surfaces.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/revolution_surface.h"
#include "toolkit/surfaces/straight_surfaces.h"

namespace ostrel {
namespace {

// The lengths of one unit of u and of v.
struct Units {
  double u = 1;
  double v = 1;
};

// The tolerance is absolute, not relative: 1 and 1.000000001 count as the same, while 1000 and
// 1000.00001 do not.
bool IsSameFactor(double a, double b) { return std::abs(a - b) < kPointTolerance; }

// The surface whose directions give the face's parameters their units. A placement that stretches unevenly has no such
// surface: the face gets the placed NURBS form instead.
Zel_SmartPtr<Zel_Surface> UnwrapSurface(Zel_Face& face) {
  Zel_SmartPtr<Zel_Surface> surface = face.GetSurface();
  // The face keeps its offset surface; only the basis is handed on for measuring and normalising.
  if (const auto offset = Zel_SmartPtr<Zel_OffsetSurface>::DownCast(surface)) return offset->GetBasisSurface();
  const auto placed = Zel_SmartPtr<Zel_TransformedSurface>::DownCast(surface);
  if (!placed) return surface;
  if (placed->GetPlacement().HasEqualAxisLengths()) return placed->GetBasisSurface();
  surface = placed->GetNurbsSurface();
  // The face must carry the NURBS form before its units are measured. That form measures as 1 by
  // 1, so the face's curves are left as they are.
  face.SetSurface(surface);
  return surface;
}

// A plane with a u direction of length 1000 and a v direction of length 1 gives {1000, 1}; the
// parameter point (0.5, 2) then has to become (500, 2). Measure before NormalizeSurface runs,
// because that takes away the lengths read here.
Units MeasureUnits(Zel_Surface* surface) {
  if (const auto* plane = Zel_Plane::DownCast(surface)) {
    return {plane->GetUDirection().Length(), plane->GetVDirection().Length()};
  }
  if (const auto* extrusion = Zel_ExtrusionSurface::DownCast(surface)) {
    return {ParameterUnit(*extrusion->GetCurve()), extrusion->GetDirection().Length()};
  }
  const auto* revolution = Zel_RevolutionSurface::DownCast(surface);
  return {1, revolution ? revolution->GetVUnit() : 1};
}

// Handles the same three types as MeasureUnits. The two must stay in step: a type normalised here
// but measured as 1 by 1 would lose its boundary.
void NormalizeSurface(Zel_Surface* surface) {
  if (auto* plane = Zel_Plane::DownCast(surface)) plane->Normalize();
  if (auto* extrusion = Zel_ExtrusionSurface::DownCast(surface)) extrusion->NormalizeParametrization();
  if (auto* revolution = Zel_RevolutionSurface::DownCast(surface)) revolution->NormalizeParametrization();
}

void ScaleCoedge(Zel_Coedge& coedge, Units units) {
  if (Zel_SmartPtr<Zel_Curve> curve = coedge.GetCurve()) {
    ScaleParameterCurve(curve, units.u, units.v);
    // ScaleParameterCurve may have put a new curve into the local pointer, so the coedge has to be
    // given it again.
    coedge.SetCurve(curve);
  }
  const Zel_SmartPtr<Zel_Edge> edge = coedge.GetEdge().value;
  if (const Zel_SmartPtr<Zel_Curve> in_space = edge ? edge->GetCurve() : nullptr) in_space->Normalize();
}

void ScaleFace(Zel_Face& face, Units units) {
  face.SetUVBox(ScaledBox(face.GetUVBox(), units.u, units.v));
  // Leaving here also spares the edges' curves in space, which are normalised only by way of
  // ScaleCoedge.
  if (IsSameFactor(units.u, 1) && IsSameFactor(units.v, 1)) return;
  for (int i = 0; i < face.GetNumLoops(); ++i) {
    const Zel_SmartPtr<Zel_Loop> loop = face.GetLoop(i).value;
    for (int j = 0; j < loop->GetNumCoedges(); ++j) ScaleCoedge(*loop->GetCoedge(j).value.item, units);
  }
}

// An even factor keeps the axis directions and the angles, so the trim parameters carry over
// unchanged. With factor 3, radii 2 and 1 become 6 and 3, and an origin at (4, 5) moves to (12,
// 15).
Zel_SmartPtr<Zel_Curve> EvenlyScaled(const Zel_Ellipse& ellipse, double factor) {
  Zel_SmartPtr<Zel_Curve> scaled =
      Zel_Ellipse::Create(ScalePointXY(ellipse.GetOrigin(), factor, factor), ellipse.GetZDirection(),
                          ellipse.GetXDirection(), ellipse.GetXRadius() * factor, ellipse.GetYRadius() * factor);
  scaled->SetTrimParameters(ellipse.GetStartParameter(), ellipse.GetEndParameter());
  scaled->SetInfo(ellipse.GetInfo());
  return scaled;
}

}  // namespace

void RescaleFaceParameterSpace(const Zel_SmartPtr<Zel_Face>& face) { RescaleFaceParameterSpaces({&face, 1}); }

void RescaleFaceParameterSpaces(std::span<const Zel_SmartPtr<Zel_Face>> faces) {
  struct Measured {
    Zel_Face& face;
    Zel_SmartPtr<Zel_Surface> surface;
    Units units;
  };
  // Two faces on one plane of length 1000 must both measure 1000. Were the plane normalised after
  // the first face, the second would measure 1 and its curves would stay unscaled.
  std::vector<Measured> measured;
  for (const Zel_SmartPtr<Zel_Face>& face : faces) {
    const Zel_SmartPtr<Zel_Surface> surface = UnwrapSurface(*face);
    measured.push_back({*face, surface, MeasureUnits(surface.get())});
  }
  for (const Measured& each : measured) {
    NormalizeSurface(each.surface.get());
    ScaleFace(each.face, each.units);
  }
}

int ScaleParameterCurve(Zel_SmartPtr<Zel_Curve>& curve, double u_factor, double v_factor) {
  // Maps (x, y, z) to (x * u_factor, y * v_factor, z): with factors 1000 and 2, (0.5, 3) goes to
  // (500, 6).
  const Zel_AxisSystem stretch(u_factor * kUnitX, v_factor * kUnitY, kUnitZ, {});
  switch (curve->GetType()) {
    case ZEL_TYPE_POLYLINE:
    case ClassId::kNurbsCurve:
      return curve->Transform(stretch);
    case ZEL_TYPE_LINE:
      // The clone keeps the stretch away from other holders of the same line.
      curve = CloneCurve(curve);
      curve->Transform(stretch);
      break;
    case ZEL_TYPE_ELLIPSE:
      if (IsSameFactor(u_factor, v_factor)) {
        curve = EvenlyScaled(*Zel_Ellipse::DownCast(curve.get()), u_factor);
      } else {
        // An uneven stretch generally turns the axes of an ellipse and shifts its angles, so the
        // NURBS form takes its place.
        curve = curve->GetNurbsCurve()->Clone();
        curve->Transform(stretch);
      }
      break;
    default:
      return GeometryStatus::kNotHandled;
  }
  // Reached only when the curve was replaced; polylines and NURBS curves have returned with the
  // status of their own transform.
  curve->SetDimension(Zel_Curve::kInParameterPlane);
  return GeometryStatus::kOk;
}

}  // namespace ostrel
