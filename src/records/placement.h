// Vectors, placements and transformation operators. Inside a record they are plain values, as are its points
// (Zel_Point3D) and directions (Zel_Vector3D); value_records.h has the forms that stand alone.

#pragma once

#include "util/geometry.h"

namespace ostrel {

using st_cartesian_point = Zel_Point3D;
using st_direction = Zel_Vector3D;

struct st_vector {
  Zel_Vector3D orientation;
  double magnitude = 0.0;
};

struct st_axis1_placement {
  Zel_Point3D location;
  Zel_Vector3D axis{0.0, 0.0, 1.0};
};

// A local frame. The directions are kept as given, and are not always of unit length.
struct st_axis2_placement {
  Zel_Point3D location;
  Zel_Vector3D ref_direction{1.0, 0.0, 0.0};  // local X
  Zel_Vector3D axis{0.0, 0.0, 1.0};           // local Z
  // ZEL_TYPE_AXIS2_PLACEMENT_2D in place of _3D: the axis is that of the sheet, and no transformation turns it.
  bool two_dimensional = false;
};

// The cartesian transformation operator: p' = scale (x axis1 + y axis2 + z axis3) + local_origin. A new one is the
// identity. Where there may be none, it is held in a std::optional.
struct st_transformation {
  Zel_Vector3D axis1{1.0, 0.0, 0.0};
  Zel_Vector3D axis2{0.0, 1.0, 0.0};
  Zel_Vector3D axis3{0.0, 0.0, 1.0};
  Zel_Point3D local_origin;
  double scale = 1.0;
  // The 2D operator of a replica: only the first two axes are its own, and axis3 stays (0, 0, 1).
  bool two_dimensional = false;
  // The axes are normalised before they move the element of a set, unless this is set.
  bool keep_axis_lengths = false;

  // The vector with these components along the three axes.
  Zel_Vector3D AlongAxes(const Zel_Point3D& local) const { return local.x * axis1 + local.y * axis2 + local.z * axis3; }
};

inline st_transformation st_new_identity_transformation() { return {}; }

inline st_transformation st_new_cartesian_transformation_operator_3d_with(const Zel_Vector3D& axis1,
                                                                          const Zel_Vector3D& axis2,
                                                                          const Zel_Vector3D& axis3,
                                                                          const Zel_Point3D& origin, double scale) {
  return {.axis1 = axis1, .axis2 = axis2, .axis3 = axis3, .local_origin = origin, .scale = scale};
}

inline Zel_Vector3D st_new_direction_from_ratios(double x, double y, double z) { return {x, y, z}; }

}  // namespace ostrel
