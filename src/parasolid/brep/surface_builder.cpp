/*
 * Builds up to two toolkit surfaces for one kernel surface: an exact one by class and a NURBS one
 * over the unit square. BuildBrepSurface runs the exact builder first, because that sets the
 * current kernel surface, and the NURBS builder makes its own B-surface current only when it finds
 * none. Offsets come back to BuildBrepSurface for their basis, while swept and spun surfaces get
 * their profiles from BuildBrepNurbsCurve. The box is passed by reference where a builder may move
 * it, so later steps see the change.
 */
#include "parasolid/brep/surface_builder.h"

#include <cmath>

#include "kernel/pk/topology.h"
#include "parasolid/brep/curve_builder.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/model_units.h"
#include "parasolid/surfaces/analytic_surfaces.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "parasolid/surfaces/current_surface.h"
#include "records/bridges/irit_bridge.h"
#include "records/bridges/spline_records.h"
#include "runtime/config.h"
#include "toolkit/curves/line.h"
#include "toolkit/surfaces/derived_surfaces.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"

namespace ostrel {
namespace {

// Compared with the location before it is scaled, so the limit does not depend on the model's
// unit.
constexpr double kFarthestOrigin = 1.0;

BuiltSurface Built(const Zel_SmartPtr<Zel_Surface>& surface, PK_ENTITY_t identity, PK_ENTITY_t current) {
  // WithIdentity throws for null, so a refused surface leaves the current kernel surface as it
  // was.
  BuiltSurface built{PK_ERROR_no_errors, WithIdentity(surface, identity)};
  SetCurrentPkSurface(current);
  return built;
}

int Check(const PkResult<PkRoundSurface>& form) {
  // A failed query passes on the kernel's code; the location is looked at only after success.
  return form && ReachesBeyond(form->basis_set.location, kFarthestOrigin) ? kPkSurfaceRefused : form.error;
}

// Gives the surface whose seam the box does not cross, and turns the form to match.
PK_ENTITY_t Reseat(PK_ENTITY_t surface, PkRoundSurface& form, const PK_UVBOX_t& box,
                   PkResult<PK_ENTITY_t> (*create)(const PkRoundSurface&)) {
  // A box with u from 5 to 7 passes the full turn of about 6.283. The copy's reference direction
  // then points to where u was 5, so on the copy the same stretch runs from 0 to 2.
  if (!(box.u.high > kTwoPi)) return surface;
  PkRoundSurface turned = form;
  // At v = 0 the point lies level with the location, so the difference is at right angles to the
  // axis.
  turned.basis_set.ref_direction = Normalized(PK_SURF_eval(surface, box.u.low, 0).value - form.basis_set.location);
  const PkResult<PK_ENTITY_t> copy = create(turned);
  // The form changes only once the copy exists, so that after a failure form and surface still
  // agree.
  if (!copy) return surface;
  form = turned;
  return copy.value;
}

// Away from the axis, towards the start of the profile or, when that is on the axis, towards its middle.
Zel_Vector3D RadialDirection(const Zel_Curve& profile, const Zel_Point3D& origin, const Zel_Vector3D& axis) {
  const auto away = [&](const Zel_Point3D& point) {
    // The 100 only gives the axis a second point. With the z axis through the origin, (3, 0, 5)
    // projects to (0, 0, 5), which leaves (3, 0, 0).
    return point - ProjectPointOnLine(point, origin, origin + axis * 100.0);
  };
  Zel_Vector3D radial = away(profile.GetStartPoint());
  if (radial.Normalize()) return radial;
  return Normalized(away(profile.EvalPoint((profile.GetStartParameter() + profile.GetEndParameter()) / 2).value));
}

BuiltSurface BuildExactSurface(PK_ENTITY_t surface, PK_CLASS_t surface_class, PK_UVBOX_t& box) {
  switch (surface_class) {
    case PK_CLASS_plane:
      return BuildBrepPlane(surface, box);
    case PK_CLASS_cyl:
      return BuildBrepCylinder(surface, box);
    case PK_CLASS_cone:
      return BuildBrepCone(surface);
    case PK_CLASS_sphere:
      return BuildBrepSphere(surface, box);
    case PK_CLASS_torus:
      return BuildBrepTorus(surface, box);
    case PK_CLASS_bsurf:
      return BuildBrepNurbsSurface(surface, box);
    case PK_CLASS_offset:
      return BuildBrepOffsetSurface(surface, box);
    case PK_CLASS_swept:
      return BuildBrepSweptSurface(surface, box);
    case PK_CLASS_spun:
      return BuildBrepSpunSurface(surface, box);
    // Also reached for the null class that BuildBrepSurface passes under a configuration. No
    // current surface is set here, which leaves that to the NURBS builder.
    default:
      return {};
  }
}

}  // namespace

BuiltSurface BuildBrepNurbsSurface(PK_ENTITY_t surface, const PK_UVBOX_t& box) {
  PkBsurfAttempts attempts(surface, box);
  if (!attempts.TryEverything(false)) return {attempts.result().error};
  const PK_ENTITY_t bsurf = attempts.result()->bsurf;
  // Done on the kernel's B-surface itself and before its form is read, so that the knots and the
  // surface that may become current both run from 0 to 1.
  PK_BSURF_reparameterise(bsurf, {{0, 1}, {0, 1}});
  const PkResult<PK_BSURF_sf_t> form = PK_BSURF_ask(bsurf);
  if (!form) return {form.error};
  if (CurrentPkSurface() == PK_ENTITY_null) {
    SetCurrentPkSurface(bsurf, true);
  } else {
    PK_GEOM_delete_single(bsurf);
  }

  const Ref<st_surface_select> select = st_new_surface_select(SplineRecord(form.value));
  if (IsBsplineSurfaceUnclamped(*select)) ClampBsplineSurface(*select);
  return {PK_ERROR_no_errors, WithIdentity(Zel_NurbsSurface::Create(ToSplineData(*SplineWithin(*select))), surface)};
}

BuiltSurface BuildBrepPlane(PK_ENTITY_t plane, const PK_UVBOX_t& box) {
  const PkResult<PK_AXIS2_sf_t> form = PK_PLANE_ask(plane);
  if (!form) return {form.error};
  if (ReachesBeyond(form->location, kFarthestOrigin)) return {kPkSurfaceRefused};
  const double scale = KernelLengthScale();
  const Zel_SmartPtr<Zel_Plane> built = Zel_Plane::Create(form->location * scale, form->axis, form->ref_direction);
  // A plane's parameters are lengths, so both directions of the domain are scaled.
  built->SetDomain(ScaledBox(ParameterBoxOf(box), scale, scale));
  return Built(built, plane, plane);
}

BuiltSurface BuildBrepCylinder(PK_ENTITY_t cylinder, PK_UVBOX_t& box) {
  PkResult<PkRoundSurface> form = PK_CYL_ask(cylinder);
  if (const int answer = Check(form); answer != PK_ERROR_no_errors) return {answer};
  const PK_ENTITY_t seated = Reseat(cylinder, form.value, box, PK_CYL_create);
  // The copy's u begins at 0, so the box has to as well; the reference hands this on to the
  // caller.
  if (seated != cylinder) box.u = {0, box.u.Length()};
  const st_axis2_placement frame = PlacementOf(form->basis_set);
  return Built(Zel_CylindricalSurface::Create(frame.location, frame.axis, frame.ref_direction,
                                              form->radius * KernelLengthScale()),
               cylinder, seated);
}

// No box is taken and no copy made, so the cone itself becomes the current surface.
BuiltSurface BuildBrepCone(PK_ENTITY_t cone) {
  const PkResult<PkRoundSurface> form = PK_CONE_ask(cone);
  if (const int answer = Check(form); answer != PK_ERROR_no_errors) return {answer};
  const st_axis2_placement frame = PlacementOf(form->basis_set);
  return Built(Zel_ConicalSurface::Create(frame.location, frame.axis, frame.ref_direction,
                                          form->radius * KernelLengthScale(), form->semi_angle),
               cone, cone);
}

BuiltSurface BuildBrepSphere(PK_ENTITY_t sphere, const PK_UVBOX_t& box) {
  PkResult<PkRoundSurface> form = PK_SPHERE_ask(sphere);
  if (const int answer = Check(form); answer != PK_ERROR_no_errors) return {answer};
  const PK_ENTITY_t seated = Reseat(sphere, form.value, box, PK_SPHERE_create);
  const st_axis2_placement frame = PlacementOf(form->basis_set);
  return Built(Zel_SphericalSurface::Create(frame.location, frame.axis, frame.ref_direction,
                                            form->radius * KernelLengthScale(), frame.axis.Cross(frame.ref_direction)),
               sphere, seated);
}

BuiltSurface BuildBrepTorus(PK_ENTITY_t torus, const PK_UVBOX_t& box) {
  PkResult<PkRoundSurface> form = PK_TORUS_ask(torus);
  if (const int answer = Check(form); answer != PK_ERROR_no_errors) return {answer};
  // A tube that just touches the axis passes: radii 3 and 3 are accepted, 2 and 3 are refused.
  if (form->minor_radius < 0 || form->radius < form->minor_radius) return {kPkSurfaceRefused};
  const PK_ENTITY_t seated = Reseat(torus, form.value, box, PK_TORUS_create);
  const st_axis2_placement frame = PlacementOf(form->basis_set);
  const double scale = KernelLengthScale();
  return Built(Zel_ToroidalSurface::Create(frame.location, frame.axis, frame.ref_direction, form->radius * scale,
                                           form->minor_radius * scale, frame.axis.Cross(frame.ref_direction)),
               torus, seated);
}

// The kernel makes no offset that lies on itself, so the recursion ends.
BuiltSurface BuildBrepOffsetSurface(PK_ENTITY_t offset, PK_UVBOX_t& box) {
  const PkResult<PK_OFFSET_sf_t> form = PK_OFFSET_ask(offset);
  if (!form) return {form.error};
  // This leaves a kernel surface for the basis current, and the new kernel offset below is laid on
  // that one instead of on the original basis.
  const BrepSurfaces basis = BuildBrepSurface(form->underlying_surface, box);
  if (!basis.exact && !basis.nurbs) return {kPkSurfaceRefused};
  return Built(
      Zel_OffsetSurface::Create(basis.exact ? basis.exact : basis.nurbs, form->offset_distance * KernelLengthScale()),
      offset, PK_OFFSET_create({CurrentPkSurface(), form->offset_distance}).value);
}

BuiltSurface BuildBrepSweptSurface(PK_ENTITY_t swept, const PK_UVBOX_t& box) {
  const PkResult<PK_SWEPT_sf_t> form = PK_SWEPT_ask(swept);
  if (!form) return {form.error};
  // The profile's identity is the B-curve that the kernel made for it. The kernel copy sweeps that
  // B-curve, so both surfaces share one profile.
  const Zel_SmartPtr<Zel_Curve> profile = BuildBrepNurbsCurve(form->curve, box.u).value;
  const PK_ENTITY_t copy = PK_SWEPT_create({profile->GetInfo()->GetId(), form->direction}).value;
  return Built(Zel_ExtrusionSurface::Create(profile, form->direction), swept, copy);
}

BuiltSurface BuildBrepSpunSurface(PK_ENTITY_t spun, PK_UVBOX_t& box) {
  constexpr double kSlack = 1e-8;
  const PkResult<PK_SPUN_sf_t> form = PK_SPUN_ask(spun);
  if (!form) return {form.error};
  PK_ENTITY_t curve = form->curve;
  if (std::abs(box.v.high + kSlack) > kTwoPi) {
    // For v from 1 to 7 the angle is about 0.717: the profile turns forward by it and the box
    // becomes about 0.283 to 6.283, which covers the same region.
    const double angle = box.v.high - (kTwoPi + kSlack);
    curve = PK_GEOM_transform(curve, PK_TRANSF_create_rotation(form->location, form->axis, angle).value).value;
    if (curve != PK_ENTITY_null) box.v = {box.v.low - angle, box.v.high - angle};
  }
  const Zel_SmartPtr<Zel_Curve> profile = BuildBrepNurbsCurve(curve, box.u).value;
  const PK_ENTITY_t copy = PK_SPUN_create({profile->GetInfo()->GetId(), form->location, form->axis}).value;
  // The profile is already in the model's unit, so the radial direction needs the scaled origin,
  // while PK_SPUN_create took the unscaled one.
  const Zel_Point3D origin = form->location * KernelLengthScale();
  const Zel_Vector3D radial = RadialDirection(*profile, origin, form->axis);
  return Built(Zel_RevolutionSurface::Create(profile, origin, form->axis, radial, form->axis.Cross(radial)), spun,
               copy);
}

BrepSurfaces BuildBrepSurface(PK_ENTITY_t surface, PK_UVBOX_t& box) {
  PK_CLASS_t surface_class = PK_ENTITY_ask_class(surface).value;
  if (const auto& config = GetCurrentConfig(); config && surface_class != PK_CLASS_plane) {
    config->transformation.any_surface_to_nurbs = 1;
    config->xmt.read_spline_surf = 1;
    // The null class skips the exact builders and the blend refusal below, so under a
    // configuration even a blend is tried as NURBS.
    surface_class = PK_CLASS_null;
  }
  if (surface_class == PK_CLASS_blendsf) return {kPkSurfaceRefused};

  const BuiltSurface exact = BuildExactSurface(surface, surface_class, box);
  BuiltSurface twin = BuildBrepNurbsSurface(surface, box);
  if (!twin) twin = BuildBrepNurbsSurface(surface, box);
  // A NURBS failure does not show in the answer when the exact builder succeeded, so callers have
  // to test the pointers too.
  BrepSurfaces built{exact ? PK_ERROR_no_errors : twin.error, twin.value, exact.value};
  // The presence of this record makes BuildBrepFaceGeometry keep the exact plane even when only
  // NURBS surfaces are asked for.
  if (exact && surface_class == PK_CLASS_plane) ConvertPkPlane(surface, *(built.FacePlaneRecord = st_new_plane()));
  return built;
}

}  // namespace ostrel
