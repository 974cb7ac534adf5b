// Points on conics and the parameters of points.
#include "records/geometry/curves/conics.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

// The second value is the derivative by the angle, not a unit tangent: at angle 0 its length is
// the y radius, given unit axes.
CurvePointAndDerivative PointAtAngle(const st_axis2_placement& position, double x_radius, double y_radius,
                                     double angle) {
  // The marker is far outside any turn, and its cosine would be an arbitrary number.
  if (angle == kAngleOnReference) angle = 0.0;
  const ConicFrame frame(position);
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  return {frame.Point(x_radius * cosine, y_radius * sine), frame.Direction(-x_radius * sine, y_radius * cosine)};
}

// The cosine of the angle between the reference direction and the point. The centre counts as lying on the reference.
double CosineToReference(const st_axis2_placement& position, const Zel_Point3D& point) {
  const Zel_Vector3D offset = point - position.location;
  const double length = offset.Length();
  // Rounding can push the quotient just past 1, where acos gives NaN. The stored reference
  // direction must have unit length for this to be a cosine.
  return length > 0.0 ? std::clamp(offset.Dot(position.ref_direction) / length, -1.0, 1.0) : 1.0;
}

bool IsNear(double a, double b) { return std::abs(a - b) < kPointTolerance; }

// The sign tells on which side of the reference direction the point lies, which a cosine cannot.
double LocalY(const st_conic& conic, const Zel_Point3D& point) {
  const ConicFrame frame(conic.position);
  return frame.y_axis.Dot(point - frame.origin);
}

}  // namespace

CurvePointAndDerivative st_circle_point_at_angle(const st_circle& circle, double angle) {
  return PointAtAngle(circle.position, circle.radius, circle.radius, angle);
}

CurvePointAndDerivative st_ellipse_point_at_angle(const st_ellipse& ellipse, double angle) {
  return PointAtAngle(ellipse.position, ellipse.semi_axis_1, ellipse.semi_axis_2, angle);
}

double st_circle_point_angle(const st_circle& circle, const Zel_Point3D& point) {
  const double angle = std::acos(CosineToReference(circle.position, point));
  // acos covers only half a turn, so points with negative Y are mirrored: straight below the
  // centre it gives pi/2, and the result is 3 pi/2. An angle of 0 is kept, since a tiny negative Y
  // would otherwise yield 2 pi, outside the range.
  return LocalY(circle, point) >= 0.0 || angle == 0.0 ? angle : kTwoPi - angle;
}

double st_circle_angle_of_point(const st_circle& circle, const Zel_Point3D& point) {
  const double cosine = CosineToReference(circle.position, point);
  // The tolerance applies to the cosine, which is flat here: a tolerance e takes in angles up to
  // about the square root of 2e.
  if (IsNear(cosine, 1.0)) return kAngleOnReference;
  if (IsNear(cosine, -1.0)) return kPi;
  return st_circle_point_angle(circle, point);
}

double st_ellipse_angle_of_point(const st_ellipse& ellipse, const Zel_Point3D& point) {
  const double a = ellipse.semi_axis_1;
  const double b = ellipse.semi_axis_2;
  const Zel_Vector3D offset = point - ellipse.position.location;
  const Zel_Vector3D normal = ellipse.position.ref_direction.Cross(offset);
  const double x = ellipse.position.ref_direction.Dot(offset);
  // The cross product gives only the distance from the X axis; its direction against the axis of
  // the placement supplies the sign.
  const double y = normal.Dot(ellipse.position.axis) > 0.0 ? normal.Length() : -normal.Length();
  // These four tests look at one coordinate each and so rely on the point lying on the ellipse.
  if (IsNear(x, a)) return kAngleOnReference;
  if (IsNear(x, -a)) return kPi;
  if (IsNear(y, b)) return kPi / 2;
  if (IsNear(y, -b)) return 3 * kPi / 2;
  // Scaling by the other semi-axis gives the parameter of PointAtAngle, not the geometric angle.
  // With a = 2 and b = 1, the point (1.414, 0.707) has the parameter pi/4, though it is seen from
  // the centre at about 27 degrees.
  const double angle = std::atan2(y * a, x * b);
  return y > 0.0 ? angle : angle + kTwoPi;
}

// cosh is at least 1, so with a positive semi-axis only the branch on the side of the reference
// direction is reached.
Zel_Point3D HyperbolaPoint(const st_hyperbola& hyperbola, double t) {
  const ConicFrame frame(hyperbola.position);
  return frame.Point(hyperbola.semi_axis * std::cosh(t), hyperbola.semi_imag_axis * std::sinh(t));
}

Zel_Point3D ParabolaPoint(const st_parabola& parabola, double t) {
  return ConicFrame(parabola.position).Point(parabola.focal_dist * t * t, 2 * parabola.focal_dist * t);
}

// sinh takes each value once, so Y alone fixes the parameter. The imaginary semi-axis must not be
// zero.
double st_hyperbola_parameter_of_point(const st_hyperbola& hyperbola, const Zel_Point3D& point) {
  return std::asinh(LocalY(hyperbola, point) / hyperbola.semi_imag_axis);
}

// Inverts y = 2 f t: with f = 0.5, a Y of 3 gives t = 3. The focal distance must not be zero.
double st_parabola_parameter_of_point(const st_parabola& parabola, const Zel_Point3D& point) {
  return LocalY(parabola, point) / (2 * parabola.focal_dist);
}

Zel_Point3D st_ellipse_point(double t, const Zel_Point3D& centre, double semi_axis_1, double semi_axis_2,
                             double rotation) {
  // Only the centre and the reference direction are set; the axis keeps its default, and Y follows
  // from it.
  const st_axis2_placement position{centre, {std::cos(rotation), std::sin(rotation), 0.0}};
  return PointAtAngle(position, semi_axis_1, semi_axis_2, t).point;
}

}  // namespace ostrel
