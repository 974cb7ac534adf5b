// Rotation about an axis, by Rodrigues' formula.

#include "records/transform/rotation.h"

#include <cmath>

namespace ostrel {
namespace {

// Turns annotation curves about an axis by changing their records in place. Vectors go through
// Turned, which leaves out the origin of the axis; points are first taken relative to that origin
// and then put back. The entry for selects picks the handling by the kind of curve held. The axis
// direction has to be of unit length, or the results are stretched as well as turned.
Zel_Vector3D Turned(const Zel_Vector3D& vector, const AxisRotation& rotation) {
  const Zel_Vector3D& axis = rotation.direction;
  const double cosine = std::cos(rotation.angle);
  return cosine * vector + (1.0 - cosine) * vector.Dot(axis) * axis + std::sin(rotation.angle) * axis.Cross(vector);
}

void RotateLine(st_line& line, const AxisRotation& rotation) {
  st_rotate_point_about_axis(line.pnt, rotation);
  st_rotate_point_about_axis(line.end_pnt, rotation);
  if (line.extra_pnt) st_rotate_point_about_axis(*line.extra_pnt, rotation);
  // The direction is taken from the ends already turned, so it must come after them, and it relies
  // on end_pnt differing from pnt. The magnitude is left alone, as a rotation keeps lengths.
  line.dir.orientation = Normalized(line.end_pnt - line.pnt);
}

}  // namespace

void st_rotate_point_about_axis(Zel_Point3D& point, const AxisRotation& rotation) {
  // With the origin at (1, 0, 0), a z axis and a quarter turn, the point (2, 0, 0) gives the
  // offset (1, 0, 0), which turns to (0, 1, 0), so the point lands on (1, 1, 0).
  point = rotation.origin + Turned(point - rotation.origin, rotation);
}

void st_rotate_conic_ref_direction(st_conic& conic, const AxisRotation& rotation) {
  // The origin of the rotation plays no part. A rotation axis parallel to that of the conic keeps
  // the reference direction in the conic's plane.
  conic.position.ref_direction = Turned(conic.position.ref_direction, rotation);
}

void st_rotate_trimmed_conic(st_trimmed_curve& curve, const AxisRotation& rotation) {
  st_conic* conic = HeldAs<st_conic>(curve.basis_curve);
  if (!conic) return;
  st_rotate_conic_ref_direction(*conic, rotation);
  for (st_trim* trim : {&curve.trim_1, &curve.trim_2}) {
    // The centre stays, so the point trims remain on a circle when the rotation axis runs through
    // its centre.
    if (trim->point) st_rotate_point_about_axis(*trim->point, rotation);
  }
}

void st_rotate_curve_about_axis(st_curve_select& select, const AxisRotation& rotation) {
  if (auto* line = select.Get<st_line>()) {
    RotateLine(*line, rotation);
  } else if (auto* conic = select.Get<st_conic>()) {
    st_rotate_conic_ref_direction(*conic, rotation);
  } else if (auto* trimmed = select.Get<st_trimmed_curve>()) {
    st_rotate_trimmed_conic(*trimmed, rotation);
  } else if (select.kind() == ZEL_TYPE_UNIFORM_CURVE || select.kind() == ZEL_TYPE_QUASI_UNIFORM_CURVE) {
    // The test of the kind above is what allows the result of Get to be used without a null check.
    for (Zel_Point3D& point : select.Get<st_b_spline_curve>()->control_points_list) {
      st_rotate_point_about_axis(point, rotation);
    }
  }
}

}  // namespace ostrel
