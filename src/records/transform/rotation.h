// Turns points and the curves of annotations about an axis, in place.

#pragma once

#include "records/curves.h"

namespace ostrel {

struct AxisRotation {
  Zel_Point3D origin;
  Zel_Vector3D direction;  // of unit length
  double angle = 0.0;      // radians, by the right-hand rule
};

void st_rotate_point_about_axis(Zel_Point3D& point, const AxisRotation& rotation);

// Turns only where the conic starts: its centre and its axis stay.
void st_rotate_conic_ref_direction(st_conic& conic, const AxisRotation& rotation);

// Turns the reference direction of the conic and the point trims. A curve on another basis stays.
void st_rotate_trimmed_conic(st_trimmed_curve& curve, const AxisRotation& rotation);

// Takes lines, conics, trimmed conics, and uniform and quasi-uniform curves. Other kinds stay.
void st_rotate_curve_about_axis(st_curve_select& select, const AxisRotation& rotation);

}  // namespace ostrel
