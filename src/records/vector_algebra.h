// The small algebra of points, directions and frames. Tolerances are absolute and in model units. Where an operation
// takes `n`, it looks only at the first n components.

#pragma once

#include <optional>

#include "records/placement.h"

namespace ostrel {

struct st_line;

double st_direction_length(const Zel_Vector3D& direction, int n = 3);
double st_direction_dot(const Zel_Vector3D& a, const Zel_Vector3D& b, int n = 3);
inline double st_zel_dot(const Zel_Vector3D& a, const Zel_Vector3D& b, int n = 3) { return st_direction_dot(a, b, n); }
Zel_Vector3D st_cross_product(const Zel_Vector3D& a, const Zel_Vector3D& b);

// Writes the first n components of the unit vector. False, and the target unchanged, for a source without length.
bool st_normalize_direction(const Zel_Vector3D& source, Zel_Vector3D& target, int n = 3);
bool st_normalize_direction_in_place(Zel_Vector3D& direction, int n = 3);

// The vector from one point to another.
Zel_Vector3D st_point_difference(const Zel_Point3D& from, const Zel_Point3D& to);
double st_point_distance_3d(const Zel_Point3D& a, const Zel_Point3D& b, int n = 3);
inline double st_point_distance(const Zel_Point3D& a, const Zel_Point3D& b) { return st_point_distance_3d(a, b); }

// The distance to the endless line through two points.
double st_point_line_distance(const Zel_Point3D& point, const Zel_Point3D& start, const Zel_Point3D& end);
// The direction must be of unit length.
Zel_Point3D st_project_point_on_line(const Zel_Point3D& origin, const Zel_Vector3D& direction,
                                     const Zel_Point3D& point);

// The remainder of a / b, with the sign of a.
double st_fmod(double a, double b);

// The angle of (x, y) in (-pi, pi], but 3 pi / 2 straight down and for the zero vector.
double st_vector_angle(double x, double y);
// The same in (0, 2 pi]: the positive X direction gives 2 pi.
double st_vector_angle_0_2pi(double x, double y);

struct st_axes {
  Zel_Vector3D x;
  Zel_Vector3D y;
  Zel_Vector3D z;
};

// Orthonormal axes, as build_axes and build_2axes of ISO 10303-42 give them. In dimension 2 the axis is not used.
st_axes st_build_axes(int dimension, const std::optional<Zel_Vector3D>& axis,
                      const std::optional<Zel_Vector3D>& ref_direction);
st_axes st_build_axes(const st_axis2_placement& placement);

// Between a frame with orthonormal axes and the space in which it lies.
Zel_Point3D st_point_to_local(const Zel_Point3D& point, const Zel_Point3D& origin, const st_axes& axes);
Zel_Point3D st_point_to_global(const Zel_Point3D& point, const Zel_Point3D& origin, const st_axes& axes);

// Whether the directions are those of the sheet; the location is not looked at.
bool st_is_identity_placement(const st_axis2_placement& placement);
// Whether the placement lies at the origin with the sheet's directions, or with both of them reversed.
bool st_is_axis_aligned_placement(const st_axis2_placement& placement);
bool st_has_identity_axes(const st_transformation& transformation);
bool st_is_identity_transformation(const st_transformation& transformation);

// Changes the inner operator so that it maps through both. The outer scale goes into the inner scale, but is not
// applied to the inner origin.
void st_compose_transformation(const st_transformation& outer, st_transformation& inner);

// Moves the three points, and tells whether they turn the same way in the XY plane as they did before.
bool st_keeps_orientation(const st_transformation& placement, Zel_Point3D& p0, Zel_Point3D& p1, Zel_Point3D& p2);

// None when the line runs along the plane.
std::optional<Zel_Point3D> st_intersect_line_plane(const Zel_Point3D& plane_point, const Zel_Vector3D& plane_normal,
                                                   const Zel_Point3D& line_point, const Zel_Vector3D& line_direction);
// The position of the plane that holds the first line and the common perpendicular of the two.
st_axis2_placement st_plane_through_line(const st_line& first, const st_line& second);
// Where two lines, taken as endless, meet. None for parallel and skew lines.
std::optional<Zel_Point3D> st_line_intersection(const st_line& first, const st_line& second);

}  // namespace ostrel
