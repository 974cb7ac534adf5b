// The transformation of each kind of curve.

#include "records/geometry/conversion/parametric.h"
#include "records/transform/by_kind.h"

namespace ostrel {
namespace {

// Moves a conic other than a circle, and gives the factor for its axes.
double MoveConic(const st_transformation& placement, st_conic& conic, TransformMode mode) {
  // An ellipse moves its anchor Forward whatever the mode, while its position below follows the
  // mode like that of the other conics.
  st_transform_header_anchor(placement, conic, conic.type() == ZEL_TYPE_ELLIPSE ? TransformMode::Forward : mode);
  st_transform_axis2_placement_3d(placement, conic.position, mode);
  const double scale = ScaleOf(placement);
  // ScaleOf has already turned a scale near zero into 1, so the fallback here decides only for
  // negative scales: with -2 the axes keep their lengths, with 2 they double.
  return scale > kPointTolerance ? scale : 1.0;
}

}  // namespace

// Both stored ends, the optional third point and the direction are moved side by side, because
// none of them is derived from the others here. TransformVector turns the direction and also
// scales its magnitude, so a line of length 3 under scale 2 gets magnitude 6.
void st_transform_line(const st_transformation& placement, st_line& line, TransformMode mode) {
  st_transform_header_anchor(placement, line, mode);
  st_transform_cartesian_point(placement, line.pnt, mode);
  st_transform_cartesian_point(placement, line.end_pnt, mode);
  if (line.extra_pnt) st_transform_cartesian_point(placement, *line.extra_pnt, mode);
  TransformVector(placement, line.dir, mode);
  line.extra_value *= ScaleOf(placement);
}

void st_transform_polyline(const st_transformation& placement, st_polyline& polyline, TransformMode mode) {
  st_transform_header_anchor(placement, polyline, mode);
  st_transform_coordinates(placement, polyline.points, mode);
}

void st_transform_circle(const st_transformation& placement, st_circle& circle, TransformMode mode) {
  st_transform_header_anchor(placement, circle, mode);
  if (circle.position.two_dimensional) {
    // Such a circle carries the arc of a leader, whose ends are points.
    st_transform_cartesian_point(placement, circle.position.location, mode);
  } else {
    st_transform_axis2_placement_3d(placement, circle.position, mode);
  }
  // The centre takes the full map, but a radius is a plain length and takes the scale alone: 4
  // becomes 10 under scale 2.5.
  circle.radius *= ScaleOf(placement);
}

// MoveConic has to run once only, since it moves the position as a side effect. Its factor is
// therefore kept and used for both axes.
void st_transform_ellipse(const st_transformation& placement, st_ellipse& ellipse, TransformMode mode) {
  const double factor = MoveConic(placement, ellipse, mode);
  ellipse.semi_axis_1 *= factor;
  ellipse.semi_axis_2 *= factor;
}

void st_transform_hyperbola(const st_transformation& placement, st_hyperbola& hyperbola, TransformMode mode) {
  const double factor = MoveConic(placement, hyperbola, mode);
  hyperbola.semi_axis *= factor;
  hyperbola.semi_imag_axis *= factor;
}

void st_transform_parabola(const st_transformation& placement, st_parabola& parabola, TransformMode mode) {
  parabola.focal_dist *= MoveConic(placement, parabola, mode);
}

// The exact curve and the B-spline curve may be one shared record. Comparing the two references
// keeps it from moving twice, which would turn a shift by 5 into a shift by 10.
void st_transform_super_curve(const st_transformation& placement, st_super_curve& curve, TransformMode mode) {
  TransformPart(placement, curve.exact_curve.get(), mode);
  if (curve.b_spline_curve != curve.exact_curve) TransformPart(placement, curve.b_spline_curve.get(), mode);
}

void st_transform_bspline_curve(const st_transformation& placement, st_b_spline_curve& curve, TransformMode mode) {
  st_transform_header_anchor(placement, curve, mode);
  // A specific record of a kind that TransformPart knows takes care of its own points. The control
  // points here are moved only when there is no such record or its kind is not handled, so that
  // one curve is not moved by both routes.
  if (!TransformPart(placement, curve.specific.get(), mode)) {
    st_transform_coordinates(placement, curve.control_points_list, mode);
  }
}

void st_transform_trimmed_curve(const st_transformation& placement, st_trimmed_curve& curve, TransformMode mode) {
  st_transform_header_anchor(placement, curve, mode);
  for (st_trim* trim : {&curve.trim_1, &curve.trim_2}) {
    // A trim without a point has nothing to move here; the basis curve below carries the shape.
    if (trim->point) st_transform_cartesian_point(placement, *trim->point, mode);
  }
  TransformPart(placement, curve.basis_curve.get(), mode);
}

// The given mode is ignored and Forward used throughout. The replica's own transformation goes
// into the parent curve first and the placement second, as the placement applies to the curve
// already put in place. With an own shift of 10 and a placement shift of 5, the parent ends up 15
// away.
void st_transform_curve_replica(const st_transformation& placement, st_curve_replica& replica, TransformMode) {
  st_transform_header_anchor(placement, replica, TransformMode::Forward);
  ApplyOwnTransformation(replica.transformation, replica.parent_curve.get(), TransformMode::Forward);
  TransformPart(placement, replica.parent_curve.get(), TransformMode::Forward);
}

void st_transform_parametric_curve(const st_transformation& placement, st_parametric_curve& curve, TransformMode mode) {
  st_transform_header_anchor(placement, curve, mode);
  // Polynomial segments are not moved directly. The curve becomes a Bezier polygon, whose control
  // points can be mapped one by one because an affine map of the control points maps the curve
  // itself, and the segments are then rebuilt from it. Without a polygon the segments stay as they
  // were.
  const Ref<st_b_spline_curve> polygon = st_parametric_curve_to_bezier_polygon_default(curve);
  if (!polygon) return;
  st_transform_coordinates(placement, polygon->control_points_list, mode);
  st_rebuild_parametric_curve_segments(*polygon, curve);
}

void st_transform_composite_curve(const st_transformation& placement, st_composite_curve& curve, TransformMode mode) {
  st_transform_header_anchor(placement, curve, mode);
  for (const Ref<st_composite_curve_segment>& segment : curve.segments) {
    // The segment is only a holder; what moves is the curve it refers to.
    if (segment) TransformPart(placement, segment->parent_curve.get(), mode);
  }
}

void st_transform_offset_curve(const st_transformation& placement, st_offset_curve& curve, TransformMode mode) {
  TransformPart(placement, curve.basis_curve.get(), mode);
  // The distance is a length and follows the scale, while the reference direction is only turned.
  // Under scale 2 an offset of 3 from the basis becomes 6, which keeps its proportion to the
  // scaled basis curve.
  curve.distance *= ScaleOf(placement);
  st_transform_direction(placement, curve.ref_direction, mode);
}

// The associated geometry lies in parameter space, and stays.
void st_transform_surface_curve(const st_transformation& placement, st_surface_curve& curve, TransformMode mode) {
  st_transform_header_anchor(placement, curve, mode);
  TransformPart(placement, curve.curve_3d.get(), mode);
}

}  // namespace ostrel
