// Guarded arithmetic on numbers and vectors, and the intersections of lines and planes that stand on it.
#pragma once

#include <optional>

#include "nurbs/my_nurbs/status.h"
#include "util/geometry.h"

namespace ostrel {

// Whether the quotient would overflow, or sink below the normal doubles.
bool my_N_division_unsafe(double dividend, double divisor);

struct MyNurbsUnitVector {
  Zel_Vector3D unit;
  double length = 0.0;
};

// Both fail with error ShortVector.
std::optional<MyNurbsUnitVector> my_N_unit_and_length(const Zel_Vector3D& vector);
std::optional<Zel_Vector3D> my_N_normalize(const Zel_Vector3D& vector);

struct MyNurbsLine {
  Zel_Point3D point;
  Zel_Vector3D direction;
  bool is_segment = false;  // only the parameters 0 to 1 count
};

struct MyNurbsPlane {
  Zel_Point3D point;
  Zel_Vector3D normal;
};

// Parallel lines, or a meeting outside a segment, are no failure: there is just nothing found.
struct MyNurbsIntersection {
  bool found = false;
  Zel_Point3D point;
  double parameter = 0.0;        // on the first line, in lengths of its direction
  double other_parameter = 0.0;  // on the second line
};

// Of skew lines, the point midway between them where they come closest.
std::optional<MyNurbsIntersection> my_N_intersect_lines(const MyNurbsLine& first, const MyNurbsLine& second);

std::optional<MyNurbsIntersection> my_N_intersect_line_plane(const MyNurbsLine& line, const MyNurbsPlane& plane);
std::optional<MyNurbsIntersection> my_N_intersect_line_plane_at(const MyNurbsLine& line, const Zel_Point3D& plane_point,
                                                                const Zel_Vector3D& plane_normal);

}  // namespace ostrel
