// Points on conics and the parameters of points. The directions of a placement are used as stored.
#pragma once

#include "records/curves.h"
#include "records/geometry/curves/bspline_evaluation.h"

namespace ostrel {

// The angle of a point on the reference direction, which is 0 at the start of an arc and 2 pi at its end.
inline constexpr double kAngleOnReference = 1e300;

// The plane of a conic, with Y = Z x X.
struct ConicFrame {
  explicit ConicFrame(const st_axis2_placement& position)
      : origin(position.location), x_axis(position.ref_direction), y_axis(position.axis.Cross(x_axis)) {}

  Zel_Vector3D Direction(double x, double y) const { return x * x_axis + y * y_axis; }
  Zel_Point3D Point(double x, double y) const { return origin + Direction(x, y); }

  Zel_Point3D origin;
  Zel_Vector3D x_axis;
  Zel_Vector3D y_axis;
};

// Both take kAngleOnReference as 0.
CurvePointAndDerivative st_circle_point_at_angle(const st_circle& circle, double angle);
CurvePointAndDerivative st_ellipse_point_at_angle(const st_ellipse& ellipse, double angle);

// In [0, 2 pi).
double st_circle_point_angle(const st_circle& circle, const Zel_Point3D& point);
// In (0, 2 pi), or kAngleOnReference.
double st_circle_angle_of_point(const st_circle& circle, const Zel_Point3D& point);
// In (0, 2 pi], or kAngleOnReference.
double st_ellipse_angle_of_point(const st_ellipse& ellipse, const Zel_Point3D& point);

// The parameter that trims use: (a cosh t, b sinh t) and (f t^2, 2 f t). It is not that of st_evaluate_curve.
Zel_Point3D HyperbolaPoint(const st_hyperbola& hyperbola, double t);
Zel_Point3D ParabolaPoint(const st_parabola& parabola, double t);
double st_hyperbola_parameter_of_point(const st_hyperbola& hyperbola, const Zel_Point3D& point);
double st_parabola_parameter_of_point(const st_parabola& parabola, const Zel_Point3D& point);

// The point at t of an ellipse that lies parallel to the XY plane, turned by `rotation` about Z.
Zel_Point3D st_ellipse_point(double t, const Zel_Point3D& centre, double semi_axis_1, double semi_axis_2,
                             double rotation);

}  // namespace ostrel
