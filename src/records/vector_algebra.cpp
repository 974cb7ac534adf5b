// Lengths, angles, frames and intersections.

#include "records/vector_algebra.h"

#include <algorithm>
#include <cmath>

#include "records/curves.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

// A line that leans less than this against a plane does not meet it, and two crossings closer than this are one.
constexpr double kIntersectionTolerance = 1e-6;

// A triangle without area counts as turning left.
bool TurnsLeft(const Zel_Point3D& p0, const Zel_Point3D& p1, const Zel_Point3D& p2) {
  // The z of the cross product is twice the signed area in the XY plane, so depth plays no part.
  // The slack keeps a flat triangle from turning right through rounding, at -1e-12 for instance.
  constexpr double kNoArea = 1e-10;
  return CrossProduct(p1 - p0, p2 - p0).z >= -kNoArea;
}

bool IsPointOnLine(const st_line& point, const st_line& line) {
  return point.pnt == point.end_pnt && st_point_line_distance(point.pnt, line.pnt, line.end_pnt) < kPointTolerance;
}

// Where `line` passes through the plane that holds `other` and the common perpendicular.
std::optional<Zel_Point3D> NearestPointTo(const st_line& line, const st_line& other) {
  const st_axis2_placement plane = st_plane_through_line(other, line);
  // With unit directions the lean is minus the squared sine of the angle between the lines, so
  // lines less than about 0.001 radian apart count as parallel and give none.
  return st_intersect_line_plane(plane.location, plane.axis, line.pnt, line.dir.orientation);
}

}  // namespace

double st_direction_length(const Zel_Vector3D& direction, int n) {
  return std::sqrt(st_direction_dot(direction, direction, n));
}

double st_direction_dot(const Zel_Vector3D& a, const Zel_Vector3D& b, int n) {
  double sum = 0.0;
  for (int i = 0; i < std::min(n, 3); ++i) sum += a[i] * b[i];
  return sum;
}

Zel_Vector3D st_cross_product(const Zel_Vector3D& a, const Zel_Vector3D& b) { return a.Cross(b); }

bool st_normalize_direction(const Zel_Vector3D& source, Zel_Vector3D& target, int n) {
  // The length is taken before anything is written, so source and target may be the same vector.
  // Components from n on keep what the target held.
  const double length = st_direction_length(source, n);
  if (length <= kPointTolerance) return false;
  for (int i = 0; i < std::min(n, 3); ++i) target[i] = source[i] / length;
  return true;
}

bool st_normalize_direction_in_place(Zel_Vector3D& direction, int n) {
  return st_normalize_direction(direction, direction, n);
}

Zel_Vector3D st_point_difference(const Zel_Point3D& from, const Zel_Point3D& to) { return to - from; }

double st_point_distance_3d(const Zel_Point3D& a, const Zel_Point3D& b, int n) { return st_direction_length(b - a, n); }

double st_point_line_distance(const Zel_Point3D& point, const Zel_Point3D& start, const Zel_Point3D& end) {
  return CrossProduct(point - start, Normalized(end - start)).Length();
}

Zel_Point3D st_project_point_on_line(const Zel_Point3D& origin, const Zel_Vector3D& direction,
                                     const Zel_Point3D& point) {
  return origin + direction.Dot(point - origin) * direction;
}

// The quotient is cut towards zero: -7 and 3 give -7 + 2 * 3 = -1.
double st_fmod(double a, double b) { return a - TruncateToInt(a / b) * b; }

double st_vector_angle(double x, double y) {
  if (std::abs(x) >= kPointTolerance) return std::atan2(y, x);
  return y >= kPointTolerance ? kPi / 2 : 3 * kPi / 2;
}

double st_vector_angle_0_2pi(double x, double y) {
  if (std::abs(x) < kPointTolerance) return st_vector_angle(x, y);
  // A vector that is all but level counts as lying above the X axis.
  const double angle = std::atan2(std::abs(y) < kPointTolerance ? std::abs(y) : y, x);
  // (1, -1) comes as -pi / 4 and leaves as 7 pi / 4; (1, 0) comes as 0 and leaves as 2 pi.
  return angle < kPointTolerance ? angle + kTwoPi : angle;
}

st_axes st_build_axes(int dimension, const std::optional<Zel_Vector3D>& axis,
                      const std::optional<Zel_Vector3D>& ref_direction) {
  if (dimension == 2) {
    const Zel_Vector3D x = ref_direction ? Normalized({ref_direction->x, ref_direction->y, 0.0}) : kUnitX;
    const Zel_Vector3D y{-x.y, x.x, 0.0};
    return {x, y, x.Cross(y)};
  }
  constexpr double kAlongX = 1e-4;
  const Zel_Vector3D z = Normalized(axis.value_or(kUnitZ));
  // The default reference must not run along z, since the projection below would leave nothing to
  // normalise. A caller's own ref_direction gets no such switch and must not be parallel to the
  // axis.
  const bool z_along_x = z.IsEqual(kUnitX, kAlongX) || z.IsEqual(-kUnitX, kAlongX);
  const Zel_Vector3D reference = Normalized(ref_direction.value_or(z_along_x ? kUnitY : kUnitX));
  // Takes away the part along z: z (0, 0, 1) and reference (0.6, 0, 0.8) leave (0.6, 0, 0), which
  // becomes (1, 0, 0).
  const Zel_Vector3D x = Normalized(reference - reference.Dot(z) * z);
  return {x, Normalized(z.Cross(x)), z};
}

st_axes st_build_axes(const st_axis2_placement& placement) {
  return st_build_axes(placement.two_dimensional ? 2 : 3, placement.axis, placement.ref_direction);
}

Zel_Point3D st_point_to_local(const Zel_Point3D& point, const Zel_Point3D& origin, const st_axes& axes) {
  const Zel_Vector3D offset = point - origin;
  return {offset.Dot(axes.x), offset.Dot(axes.y), offset.Dot(axes.z)};
}

Zel_Point3D st_point_to_global(const Zel_Point3D& point, const Zel_Point3D& origin, const st_axes& axes) {
  return origin + point.x * axes.x + point.y * axes.y + point.z * axes.z;
}

bool st_is_identity_placement(const st_axis2_placement& placement) {
  return placement.ref_direction == kUnitX && (placement.two_dimensional || placement.axis == kUnitZ);
}

bool st_is_axis_aligned_placement(const st_axis2_placement& placement) {
  // In 3D, Y = Z x X keeps its direction when both are reversed, a half turn about Y. In 2D, Y is
  // reversed as well, a half turn in the sheet.
  const bool reversed = placement.ref_direction == -kUnitX && (placement.two_dimensional || placement.axis == -kUnitZ);
  return placement.location == Zel_Point3D() && (reversed || st_is_identity_placement(placement));
}

bool st_has_identity_axes(const st_transformation& transformation) {
  return transformation.axis1 == kUnitX &&
         (transformation.two_dimensional || (transformation.axis2 == kUnitY && transformation.axis3 == kUnitZ));
}

bool st_is_identity_transformation(const st_transformation& transformation) {
  Zel_Point3D origin = transformation.local_origin;
  if (transformation.two_dimensional) origin.z = 0.0;
  return origin == Zel_Point3D() && std::abs(transformation.scale - 1.0) <= kPointTolerance &&
         st_has_identity_axes(transformation);
}

void st_compose_transformation(const st_transformation& outer, st_transformation& inner) {
  // Built in a copy and stored last, so that outer and inner may be the same operator.
  st_transformation both = inner;
  both.axis1 = outer.AlongAxes(inner.axis1);
  both.axis2 = outer.AlongAxes(inner.axis2);
  both.axis3 = outer.AlongAxes(inner.axis3);
  both.local_origin = outer.AlongAxes(inner.local_origin) + outer.local_origin;
  both.scale *= outer.scale;
  inner = both;
}

bool st_keeps_orientation(const st_transformation& placement, Zel_Point3D& p0, Zel_Point3D& p1, Zel_Point3D& p2) {
  // Must come before the loop, which overwrites the points. Mirroring X turns (0, 0), (1, 0), (0,
  // 1) into (0, 0), (-1, 0), (0, 1), whose cross product is -1, so the answer is false.
  const bool before = TurnsLeft(p0, p1, p2);
  for (Zel_Point3D* point : {&p0, &p1, &p2}) st_transform_cartesian_point(placement, *point);
  return before == TurnsLeft(p0, p1, p2);
}

std::optional<Zel_Point3D> st_intersect_line_plane(const Zel_Point3D& plane_point, const Zel_Vector3D& plane_normal,
                                                   const Zel_Point3D& line_point, const Zel_Vector3D& line_direction) {
  const double lean = plane_normal.Dot(line_direction);
  if (std::abs(lean) < kIntersectionTolerance) return std::nullopt;
  // For the plane z = 5 and a line from the origin along (0, 0, 2), the lean is 2, the parameter 5
  // / 2 and the point (0, 0, 5). The direction need not be of unit length.
  return line_point + plane_normal.Dot(plane_point - line_point) / lean * line_direction;
}

st_axis2_placement st_plane_through_line(const st_line& first, const st_line& second) {
  const Zel_Vector3D& along = first.dir.orientation;
  // For lines along X and Y the axis is (Y x X) x X = -Y, so the plane holds X and the common
  // perpendicular Z. The axis is not normalised, and is zero for parallel lines.
  return {.location = first.pnt, .ref_direction = along, .axis = second.dir.orientation.Cross(along).Cross(along)};
}

std::optional<Zel_Point3D> st_line_intersection(const st_line& first, const st_line& second) {
  if (IsPointOnLine(first, second)) return first.pnt;
  if (IsPointOnLine(second, first)) return second.pnt;
  // Shared ends are answered without calculation. This also serves collinear lines that touch, for
  // which the planes below give none.
  for (const Zel_Point3D& end : {first.pnt, first.end_pnt}) {
    if (end == second.pnt || end == second.end_pnt) return end;
  }
  // Each call gives the foot of the common perpendicular on its first argument. The X axis and a
  // line along Y at height 1 have feet (0, 0, 0) and (0, 0, 1), so they do not meet.
  const std::optional<Zel_Point3D> on_second = NearestPointTo(second, first);
  const std::optional<Zel_Point3D> on_first = NearestPointTo(first, second);
  if (on_first && on_second && on_first->IsEqual(*on_second, kIntersectionTolerance)) return on_second;
  return std::nullopt;
}

}  // namespace ostrel
