// Toolkit points, curves and surfaces made from entity records.
#include "toolkit/bridges/from_records.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "records/bridges/spline_records.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/curves/evaluation.h"
#include "records/geometry/surfaces/surface_to_bspline.h"
#include "toolkit/curves/line.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/surfaces/elementary_surfaces.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "toolkit/surfaces/plane.h"
#include "toolkit/surfaces/straight_surfaces.h"

namespace ostrel {
namespace {

constexpr int kSolidLine = 1;

// The part of a header that points and curves have in common. The line type is left to
// WithAttributes, as it concerns curves only.
void TakeDisplay(Zel_Entity& entity, const st_header& header) {
  Zel_Info& attributes = entity.Attributes();
  attributes.SetColorId(header.colour);
  attributes.SetLayer(header.layer);
  attributes.SetBlankedStatus(header.blanked);
}

// Hands the curve back, so that a builder can end with this call. A null curve has to be caught
// before it, as CreatePolylineFromRecord does, because the curve is dereferenced at once.
template <typename Curve>
Zel_SmartPtr<Curve> WithAttributes(Zel_SmartPtr<Curve> curve, const st_header& header) {
  TakeDisplay(*curve, header);
  // A solid line is not written, so the curve keeps the line type that its attributes started
  // with.
  if (header.line_type != kSolidLine) curve->Attributes().SetCurveLineType(header.line_type);
  return curve;
}

// Serves circles as well, which pass the same radius twice. That is why a circle comes out as a
// Zel_Ellipse.
Zel_SmartPtr<Zel_Ellipse> CreateEllipse(const st_conic& conic, double x_radius, double y_radius) {
  const st_axis2_placement& position = conic.position;
  // A two-dimensional placement is taken to lie in the XY plane, so its axis is not read.
  const Zel_Vector3D normal = position.two_dimensional ? kUnitZ : position.axis;
  return WithAttributes(Zel_Ellipse::Create(position.location, normal, position.ref_direction, x_radius, y_radius),
                        conic.header);
}

// A missing select and a curve that cannot be built both end as null, so callers have one case to
// handle.
Zel_SmartPtr<Zel_Curve> CurveOf(const Ref<st_curve_select>& select) {
  return select ? CreateCurveFromRecord(*select) : nullptr;
}

// The parameter of one end of a trimmed curve, projected when only its point is given. An empty trim stands for 0.
std::optional<double> TrimParameter(const st_trim& trim, const Ref<st_curve_select>& basis) {
  // A given parameter wins over a given point, and then nothing is projected.
  if (trim.parameter || !trim.point) return trim.parameter.value_or(0);
  const std::optional<CurveProjection> projection = st_project_point_on_curve(*trim.point, basis);
  // No value means that the point could not be projected. The caller then trims by points alone.
  if (!projection || !projection->converged) return std::nullopt;
  // Matters for an arc that ends on the reference direction: its end becomes 0, which the caller
  // lifts by a full turn when the start is greater.
  return projection->parameter == kAngleOnReference ? 0 : projection->parameter;
}

}  // namespace

Zel_SmartPtr<Zel_Point> CreatePointFromRecord(const st_point& point) { return Zel_Point::Create(point.coordinates); }

Zel_SmartPtr<Zel_Point> CreatePointFromInfoPointRecord(const st_point& point) {
  Zel_SmartPtr<Zel_Point> made = CreatePointFromRecord(point);
  TakeDisplay(*made, point.header);
  return made;
}

Zel_SmartPtr<Zel_Curve> CreateCurveFromRecord(const st_curve_select& select) {
  // A trimmed curve comes back here for its basis, so a long chain of bases, or one that closes on
  // itself, would otherwise exhaust the stack. The guard is a local, and so lasts until this call
  // and those nested in it are done.
  const NestingGuard nesting;
  if (nesting.TooDeep()) return nullptr;
  if (const auto* line = select.Get<st_line>()) return CreatePolylineFromLineRecord(*line);
  if (const auto* polyline = select.Get<st_polyline>()) return CreatePolylineFromRecord(*polyline);
  if (const auto* circle = select.Get<st_circle>()) return CreateCircleFromRecord(*circle);
  if (const auto* ellipse = select.Get<st_ellipse>()) return CreateEllipseFromRecord(*ellipse);
  if (const auto* trimmed = select.Get<st_trimmed_curve>()) return CreateTrimmedCurveFromRecord(*trimmed);

  // Reached only by kinds that have no builder above. The spline is a means to an end: its data go
  // into the new curve, while the attributes come from the select's own header.
  const Ref<st_b_spline_curve> spline = st_curve_to_bspline_default(select);
  if (!spline) return nullptr;
  bspline::CurveData data = ToSplineData(*spline);
  // By way of the flat vector, which joins knots that the record lists twice.
  const auto knot_vector = bspline::FlattenKnots(data.knots.values, data.knots.multiplicities,
                                                 data.points.size() + static_cast<std::size_t>(data.degree) + 1);
  // When the knots cannot be flattened, those of the record go on to Create as they are.
  if (knot_vector) data.knots = bspline::GatherKnots(*knot_vector);
  return WithAttributes(Zel_NurbsCurve::Create(std::move(data)), select.header);
}

Zel_SmartPtr<Zel_Polyline> CreatePolylineFromLineRecord(const st_line& line) {
  return WithAttributes(Zel_Polyline::Create(line.pnt, line.end_pnt), line.header);
}

Zel_SmartPtr<Zel_Polyline> CreatePolylineFromRecord(const st_polyline& polyline) {
  // Create may refuse the points, and WithAttributes takes no null.
  Zel_SmartPtr<Zel_Polyline> made = Zel_Polyline::Create(polyline.points);
  return made ? WithAttributes(made, polyline.header) : nullptr;
}

Zel_SmartPtr<Zel_Ellipse> CreateCircleFromRecord(const st_circle& circle) {
  return CreateEllipse(circle, circle.radius, circle.radius);
}

Zel_SmartPtr<Zel_Ellipse> CreateEllipseFromRecord(const st_ellipse& ellipse) {
  return CreateEllipse(ellipse, ellipse.semi_axis_1, ellipse.semi_axis_2);
}

// The basis is built anew for this call and is itself the result, so trimming it touches no other
// curve. Each end is resolved to a parameter where possible. The points serve when neither end
// gives a parameter, or when one cannot be projected.
Zel_SmartPtr<Zel_Curve> CreateTrimmedCurveFromRecord(const st_trimmed_curve& trimmed) {
  Zel_SmartPtr<Zel_Curve> curve = CurveOf(trimmed.basis_curve);
  const st_trim& first = trimmed.trim_1;
  const st_trim& second = trimmed.trim_2;
  // Without trims the basis goes back whole, and may be null. With one trim empty the curve is
  // still trimmed, and the empty end counts as 0.
  if (first.empty() && second.empty()) return curve;
  if (!curve) ThrowNullPointer();

  // Projection works on the basis record, not on the toolkit curve made from it.
  const std::optional<double> start = TrimParameter(first, trimmed.basis_curve);
  std::optional<double> end = TrimParameter(second, trimmed.basis_curve);
  // Here a given point wins over a parameter, the reverse of TrimParameter. The fallback evaluates
  // the curve, so an end without a point gets one too, at 0 for an empty trim.
  const auto point_of = [&](const st_trim& trim) {
    return trim.point ? *trim.point : curve->EvalPoint(trim.parameter.value_or(0)).value;
  };
  const bool projected = start && end;
  // One given parameter is enough to leave the points out, provided that both ends were resolved.
  // After a failed projection the points are the only trim that the curve gets.
  if (!projected || (!first.parameter && !second.parameter)) curve->SetTrimPoints(point_of(first), point_of(second));
  if (!projected) return curve;

  const TypeCode kind = KindOf(trimmed.basis_curve);
  // An arc may run across the start of its conic. From 5.5 to 0.5 the end becomes about 6.78,
  // which keeps the arc of 1.28 between them. Sorting alone would give 0.5 to 5.5, the rest of the
  // circle.
  if ((kind == ZEL_TYPE_CIRCLE || kind == ZEL_TYPE_ELLIPSE) && *start > *end) *end += kTwoPi;
  // On other curves a start of 3 and an end of 1 become the range 1 to 3, so the order of the
  // trims is lost.
  curve->SetTrimParameters(std::min(*start, *end), std::max(*start, *end));
  return curve;
}

Zel_SmartPtr<Zel_Surface> CreateSurfaceFromRecord(const st_surface_select& select) {
  // A trimmed surface comes back here for its basis surface, so the depth is bounded as it is for
  // curves.
  const NestingGuard nesting;
  if (nesting.TooDeep()) return nullptr;
  if (const auto* plane = select.Get<st_plane>()) return CreatePlaneFromRecord(*plane);
  if (const auto* cylinder = select.Get<st_cylindrical_surface>()) return CreateCylindricalSurfaceFromRecord(*cylinder);
  if (const auto* cone = select.Get<st_conical_surface>()) return CreateConicalSurfaceFromRecord(*cone);
  if (const auto* sphere = select.Get<st_spherical_surface>()) return CreateSphericalSurfaceFromRecord(*sphere);
  if (const auto* torus = select.Get<st_toroidal_surface>()) return CreateToroidalSurfaceFromRecord(*torus);
  if (const auto* swept = select.Get<st_surface_of_linear_extrusion>()) return CreateExtrusionSurfaceFromRecord(*swept);
  if (const auto* spun = select.Get<st_surface_of_revolution>()) return CreateRevolutionSurfaceFromRecord(*spun);
  if (const auto* part = select.Get<st_rectangular_trimmed_surface>()) return CreateTrimmedSurfaceFromRecord(*part);

  const Ref<st_b_spline_surface> spline = st_surface_to_bspline(select);
  if (!spline) return nullptr;
  // Each direction passes its knots and multiplicities as the record lists them, without the
  // joining that curves go through.
  return Zel_NurbsSurface::Create(spline->u_degree, spline->v_degree, {spline->u_knots, spline->u_multiplicities},
                                  {spline->v_knots, spline->v_multiplicities}, spline->control_points_list,
                                  spline->weights_data);
}

Zel_SmartPtr<Zel_Surface> CreatePlaneFromRecord(const st_plane& plane) {
  return Zel_Plane::Create(plane.position.location, plane.position.axis, plane.position.ref_direction);
}

Zel_SmartPtr<Zel_Surface> CreateCylindricalSurfaceFromRecord(const st_cylindrical_surface& cylinder) {
  const st_axis2_placement& at = cylinder.position;
  return Zel_CylindricalSurface::Create(at.location, at.axis, at.ref_direction, cylinder.radius);
}

Zel_SmartPtr<Zel_Surface> CreateConicalSurfaceFromRecord(const st_conical_surface& cone) {
  const st_axis2_placement& at = cone.position;
  return Zel_ConicalSurface::Create(at.location, at.axis, at.ref_direction, cone.radius, cone.semi_angle);
}

Zel_SmartPtr<Zel_Surface> CreateSphericalSurfaceFromRecord(const st_spherical_surface& sphere) {
  const st_axis2_placement& at = sphere.position;
  return Zel_SphericalSurface::Create(at.location, at.axis, at.ref_direction, sphere.radius);
}

Zel_SmartPtr<Zel_Surface> CreateToroidalSurfaceFromRecord(const st_toroidal_surface& torus) {
  const st_axis2_placement& at = torus.position;
  return Zel_ToroidalSurface::Create(at.location, at.axis, at.ref_direction, torus.major_radius, torus.minor_radius);
}

Zel_SmartPtr<Zel_Surface> CreateExtrusionSurfaceFromRecord(const st_surface_of_linear_extrusion& extrusion) {
  // A swept curve that cannot be built goes on as null, and what becomes of it is left to Create.
  return Zel_ExtrusionSurface::Create(CurveOf(extrusion.swept_curve), extrusion.extrusion_axis.orientation);
}

Zel_SmartPtr<Zel_Surface> CreateRevolutionSurfaceFromRecord(const st_surface_of_revolution& revolution) {
  const auto& [origin, axis] = revolution.axis_position;
  const Zel_SmartPtr<Zel_Curve> profile = CurveOf(revolution.swept_curve);
  // The start of the profile is needed before there is a surface, to find the x direction.
  const Zel_Point3D start = profile->GetStartPoint();
  // The x direction points from the axis straight out to the start of the profile. The projection
  // wants two points on the line, hence origin + axis. With the Z axis through the origin and a
  // start at (3, 0, 5), the foot is (0, 0, 5), and the difference (3, 0, 0) normalizes to (1, 0,
  // 0).
  Zel_Vector3D x_direction = start - ProjectPointOnLine(start, origin, origin + axis);
  // What rounding leaves of a start on the axis has no direction to speak of.
  if (!x_direction.Normalize()) x_direction = {};
  Zel_SmartPtr<Zel_Surface> surface = Zel_RevolutionSurface::Create(profile, origin, axis, x_direction);
  if (!surface) ThrowNullPointer();
  return surface;
}

Zel_SmartPtr<Zel_Surface> CreateTrimmedSurfaceFromRecord(const st_rectangular_trimmed_surface& trimmed) {
  Zel_SmartPtr<Zel_Surface> surface = trimmed.basis_surface ? CreateSurfaceFromRecord(*trimmed.basis_surface) : nullptr;
  // The domain is set on the surface just built, as the record gives it and without sorting the
  // bounds. When the basis is itself trimmed, its own domain was set first, during the nested
  // call, and this one follows on the same object.
  surface->SetDomain({{trimmed.u_min, trimmed.u_max}, {trimmed.v_min, trimmed.v_max}});
  return surface;
}

}  // namespace ostrel
