/*
 * Describes the kernel's analytic, spun and swept surfaces as records, either unbounded or bounded
 * by a parameter box. The bounded forms of round surfaces reuse the unbounded converter for
 * placement and radii, then turn a profile about the axis and put the result under a rectangular
 * trim. In such a trim u runs along the profile and v is the angle. The kernel has the angle first
 * on cylinders, cones, spheres and tori, so their ranges change places here, while a spun surface
 * keeps its order.
 */
#include "parasolid/surfaces/analytic_surfaces.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/pk/geometry.h"
#include "kernel/pk/surfaces.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/model_units.h"
#include "parasolid/spline_conversion.h"
#include "parasolid/surfaces/bspline_surface.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {
namespace {

constexpr double kFarthestAxis = 10.0;

// Shared by the round surfaces; the caller chooses which radius member is filled, the major one
// for a torus. On an error neither the record nor the radius is written.
int Place(const PkResult<PkRoundSurface>& form, st_elementary_surface& record, double& radius) {
  if (!form) return form.error;
  record.position = PlacementOf(form->basis_set);
  radius = form->radius * KernelLengthScale();
  return PK_ERROR_no_errors;
}

// Callers take the first row and the corners of the net without further checks, so a spline that
// fails HasWeightedNet is treated like no spline at all.
const st_b_spline_surface* NetOf(const st_surface_select& form) {
  const st_b_spline_surface* spline = SplineWithin(form);
  return spline != nullptr && HasWeightedNet(*spline) ? spline : nullptr;
}

void Revolve(Ref<st_curve_select> profile, const st_axis1_placement& axis, const ParameterBox& box,
             st_rectangular_trimmed_surface& record) {
  Ref<st_surface_of_revolution> revolution = st_new_surface_of_revolution();
  revolution->swept_curve = std::move(profile);
  revolution->axis_position = axis;
  record = *MakeTrimmedSurface(std::move(revolution), box);
}

// The first row of the net is the ruling at the low angle. It runs over the whole v range of the form, and a line
// is parameterised from 0 to 1 between its ends, so the box's heights become shares of that range.
int RevolveRuling(const st_axis2_placement& position, const st_surface_select& form, const PK_UVBOX_t& box,
                  st_rectangular_trimmed_surface& record) {
  const st_b_spline_surface* net = NetOf(form);
  const std::optional<ParameterBox> form_range = st_surface_parameter_range(form);
  if (net == nullptr || !form_range) return kPkSurfaceRefused;
  const std::vector<Zel_Point3D>& ruling = net->control_points_list.front();
  // With a form that runs from 2 to 6 in v, box heights of 3 and 5 become 0.25 and 0.75.
  const RangeMap along_ruling{form_range->v, {0, 1}};
  const ParameterRange heights{along_ruling(box.v.low), along_ruling(box.v.high)};
  // The profile already stands at the low angle, so angles are counted from there: a box from 1 to
  // 3 gives 0 to 2. A negative low end gives the length first and 0 last: -1 to 2 becomes 3 to 0.
  const ParameterRange angles = box.u.low < 0 ? ParameterRange{box.u.Length(), 0} : ParameterRange{0, box.u.Length()};
  Revolve(st_new_curve_select(MakeLine(ruling.front(), ruling.back())), {position.location, position.axis},
          {heights, angles}, record);
  return PK_ERROR_no_errors;
}

void RevolveArc(const st_axis2_placement& position, double distance, double radius, const PK_UVBOX_t& box,
                st_rectangular_trimmed_surface& record) {
  Ref<st_circle> circle = st_new_circle();
  // The centre lies at the given distance from the axis, 0 for a sphere and the major radius for a
  // torus. The cross product is perpendicular to both the reference direction and the axis, and so
  // normal to the plane through the axis in which the profile lies.
  circle->position = {position.location + position.ref_direction * distance, position.ref_direction,
                      position.ref_direction.Cross(position.axis)};
  circle->radius = radius;
  Ref<st_trimmed_curve> arc = st_new_trimmed_curve(st_new_curve_select(circle), st_trim::AtParameter(box.v.low),
                                                   st_trim::AtParameter(box.v.high));
  // Parameters that run downwards, or do not run at all, mark the arc as going against its circle.
  arc->sense_agreement = box.v.high > box.v.low;
  // The profile runs between the arc's trims; an empty range would put every boundary on one parallel.
  Revolve(st_new_curve_select(arc), {position.location, position.axis},
          {{box.v.low, box.v.high}, {box.u.low, box.u.high}}, record);
}

// Null when the curve has neither form.
Ref<st_super_curve> ProfileBetween(PK_ENTITY_t curve, const Zel_Point3D& start, const Zel_Point3D& end) {
  Ref<st_super_curve> profile = MakeRecord<st_super_curve>();
  // Both selects have to exist before the call, which is given references to them. Either one
  // filled is enough for a usable profile.
  profile->exact_curve = st_new_curve_select();
  profile->b_spline_curve = st_new_curve_select();
  ConvertPkCurveBetweenPoints(curve, *profile->b_spline_curve, *profile->exact_curve, start, end, false);
  return profile->exact_curve->entity || profile->b_spline_curve->entity ? profile : nullptr;
}

// The ends bound only a straight profile.
Ref<st_super_curve> ProfileOver(PK_ENTITY_t curve, PK_INTERVAL_t interval) {
  return ProfileBetween(curve, PK_CURVE_eval(curve, interval.low).value, PK_CURVE_eval(curve, interval.high).value);
}

// The location is a length and is scaled; the axis is a direction and is not.
st_axis1_placement AxisOf(const PK_SPUN_sf_t& form) { return {form.location * KernelLengthScale(), form.axis}; }

}  // namespace

// Looks at the coordinates one by one and not at the distance: with a limit of 10, (3, -12, 0)
// reaches beyond, while (9, 9, 9) does not, although it is about 15.6 away. A coordinate equal to
// the limit is still within.
bool ReachesBeyond(const Zel_Point3D& point, double limit) {
  return std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)}) > limit;
}

Ref<st_rectangular_trimmed_surface> MakeTrimmedSurface(Ref<st_record> basis, const ParameterBox& box) {
  Ref<st_rectangular_trimmed_surface> trimmed = st_new_rectangular_trimmed_surface();
  trimmed->basis_surface = st_new_surface_select(std::move(basis));
  trimmed->u_min = box.u.start;
  trimmed->u_max = box.u.end;
  trimmed->v_min = box.v.start;
  trimmed->v_max = box.v.end;
  return trimmed;
}

st_b_spline_surface* SplineWithin(const st_surface_select& select) {
  const auto* trimmed = select.Get<st_rectangular_trimmed_surface>();
  return trimmed != nullptr ? HeldAs<st_b_spline_surface>(trimmed->basis_surface)
                            : As<st_b_spline_surface>(select.entity);
}

int ConvertPkPlane(PK_ENTITY_t plane, st_plane& record) {
  const PkResult<PK_AXIS2_sf_t> form = PK_PLANE_ask(plane);
  if (!form) return form.error;
  record.position = PlacementOf(form.value);
  // Clears the bounds that a reused record may still carry; ConvertPkPlaneBounded sets its own
  // afterwards.
  record.extents = {};
  return PK_ERROR_no_errors;
}

int ConvertPkCylinder(PK_ENTITY_t cylinder, st_cylindrical_surface& record) {
  const PkResult<PkRoundSurface> form = PK_CYL_ask(cylinder);
  // The location is compared before it is scaled, so the limit holds in the kernel's unit whatever
  // unit the model has.
  return ReachesBeyond(form->basis_set.location, kFarthestAxis) ? kPkSurfaceRefused
                                                                : Place(form, record, record.radius);
}

int ConvertPkCone(PK_ENTITY_t cone, st_conical_surface& record) {
  const PkResult<PkRoundSurface> form = PK_CONE_ask(cone);
  if (ReachesBeyond(form->basis_set.location, kFarthestAxis)) return kPkSurfaceRefused;
  // An angle needs no scaling, unlike the radius that Place fills in.
  if (form) record.semi_angle = form->semi_angle;
  return Place(form, record, record.radius);
}

int ConvertPkSphere(PK_ENTITY_t sphere, st_spherical_surface& record) {
  return Place(PK_SPHERE_ask(sphere), record, record.radius);
}

int ConvertPkTorus(PK_ENTITY_t torus, st_toroidal_surface& record) {
  const PkResult<PkRoundSurface> form = PK_TORUS_ask(torus);
  // The minor radius is scaled here because Place handles one radius, which for a torus is the
  // major one.
  if (form) record.minor_radius = form->minor_radius * KernelLengthScale();
  return Place(form, record, record.major_radius);
}

int ConvertPkSpun(PK_ENTITY_t spun, st_surface_of_revolution& record, const PK_UVBOX_t& box) {
  const PkResult<PK_SPUN_sf_t> form = PK_SPUN_ask(spun);
  if (!form) return form.error;
  // On a spun surface u runs along the profile, so the box's u range bounds it. The angles in v
  // are not recorded here; ConvertPkSpunAsRevolution keeps them. The profile is made before the
  // record is written, so a refusal leaves the record unchanged.
  Ref<st_super_curve> profile = ProfileOver(form->curve, box.u);
  if (!profile) return kPkSurfaceRefused;
  record.axis_position = AxisOf(form.value);
  record.swept_curve = st_new_curve_select(std::move(profile));
  return PK_ERROR_no_errors;
}

int ConvertPkSweptSurface(PK_ENTITY_t swept, st_surface_of_linear_extrusion& record, const PK_UVBOX_t& box) {
  const PkResult<PK_SWEPT_sf_t> form = PK_SWEPT_ask(swept);
  if (!form) return form.error;
  Ref<st_super_curve> profile = ProfileOver(form->curve, box.u);
  if (!profile) return kPkSurfaceRefused;
  record.swept_curve = st_new_curve_select(std::move(profile));
  // The length is the upper end of v when the box starts above 0, otherwise the whole range: 2 to
  // 5 gives 5, and -1 to 3 gives 4.
  record.extrusion_axis = {form->direction, (box.v.low > 0 ? box.v.high : box.v.Length()) * KernelLengthScale()};
  return PK_ERROR_no_errors;
}

int ConvertPkPlaneBounded(PK_ENTITY_t plane, const st_surface_select& form, st_plane& record) {
  const st_b_spline_surface* spline = NetOf(form);
  if (spline == nullptr) return kPkSurfaceRefused;
  if (const int answer = ConvertPkPlane(plane, record); answer != PK_ERROR_no_errors) return answer;
  const auto& net = spline->control_points_list;
  // This must follow ConvertPkPlane, which sets the location to the plane's own origin and empties
  // the extents.
  record.position.location = net.front().front();
  // The outer index of the net is u and the inner one v. Corners at (0, 0, 0), (4, 0, 0) and (0,
  // 3, 0) give the extents 4 and 3.
  record.extents = {Distance(net.front().front(), net.back().front()),
                    Distance(net.front().front(), net.front().back())};
  return PK_ERROR_no_errors;
}

int ConvertPkCylinderAsRevolution(PK_ENTITY_t cylinder, const st_surface_select& form,
                                  st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box) {
  // This temporary record supplies the axis, while the ruling comes from the net. The distance
  // limit therefore applies here too, and a far cylinder is refused.
  st_cylindrical_surface elementary;
  const int answer = ConvertPkCylinder(cylinder, elementary);
  return answer != PK_ERROR_no_errors ? answer : RevolveRuling(elementary.position, form, box, record);
}

int ConvertPkConeAsRevolution(PK_ENTITY_t cone, const st_surface_select& form, st_rectangular_trimmed_surface& record,
                              const PK_UVBOX_t& box) {
  st_conical_surface elementary;
  const int answer = ConvertPkCone(cone, elementary);
  return answer != PK_ERROR_no_errors ? answer : RevolveRuling(elementary.position, form, box, record);
}

int ConvertPkSphereAsRevolution(PK_ENTITY_t sphere, st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box) {
  st_spherical_surface elementary;
  const int answer = ConvertPkSphere(sphere, elementary);
  // The centre of the profile lies on the axis, and the box's v range, the latitude, cuts the arc
  // out of the full circle.
  if (answer == PK_ERROR_no_errors) RevolveArc(elementary.position, 0, elementary.radius, box, record);
  return answer;
}

int ConvertPkTorusAsRevolution(PK_ENTITY_t torus, st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box) {
  st_toroidal_surface elementary;
  const int answer = ConvertPkTorus(torus, elementary);
  if (answer == PK_ERROR_no_errors) {
    // The tube's circle is carried round at the major radius: radii of 5 and 2 put a circle of
    // radius 2 at a distance of 5 from the axis.
    RevolveArc(elementary.position, elementary.major_radius, elementary.minor_radius, box, record);
  }
  return answer;
}

int ConvertPkSpunAsRevolution(PK_ENTITY_t spun, st_rectangular_trimmed_surface& record, const PK_UVBOX_t& box) {
  const PkResult<PK_SPUN_sf_t> form = PK_SPUN_ask(spun);
  if (!form) return form.error;
  // The trims are the profile's own parameters, which its B-spline form keeps.
  Ref<st_curve_select> profile = st_new_curve_select();
  if (const int answer = ConvertPkCurveToBspline(form->curve, *profile, box.u); answer != PK_ERROR_no_errors)
    return answer;
  // The box goes over unscaled and in its own order: u is the profile's parameter and v an angle,
  // and neither is a length.
  Revolve(std::move(profile), AxisOf(form.value), ParameterBoxOf(box), record);
  return PK_ERROR_no_errors;
}

}  // namespace ostrel
