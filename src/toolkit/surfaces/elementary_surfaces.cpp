// The cylinder, the cone, the sphere and the torus.
#include "toolkit/surfaces/elementary_surfaces.h"

#include <cmath>

#include "toolkit/curves/line.h"
#include "util/zel_axis_system.h"
#include "util/zel_stream.h"

namespace ostrel {
namespace {

bool ArePerpendicular(const Zel_Vector3D& axis, const Zel_Vector3D& x_direction) {
  constexpr double kTolerance = 1e-6;
  // The vectors are used at the length they were given, so the limit is on the cosine times both
  // lengths. For lengths 10 and 1, the cosine may be at most 1e-7.
  return std::abs(axis.Dot(x_direction)) <= kTolerance;
}

// The sign is ignored, so a negative length counts as a size.
bool IsSize(double length) { return std::abs(length) >= kParameterTolerance; }

// In the plane of the axis and X; it starts on the side of X, and rises along the axis.
Zel_SmartPtr<Zel_Curve> Meridian(const Zel_Point3D& centre, const Zel_Vector3D& axis, const Zel_Vector3D& x_direction,
                                 double radius) {
  // The order of the cross product sets the direction of travel. With X (1, 0, 0) and axis (0, 0,
  // 1) the normal is (0, -1, 0), and a quarter turn about it takes X to the axis; the opposite
  // normal would make v run downwards.
  return Zel_Ellipse::CreateCircle(centre, x_direction.Cross(axis), x_direction, radius);
}

}  // namespace

int Zel_ElementarySurface::Transform(const Zel_AxisSystem& placement) {
  // The radius is kept apart from the profile and the frame, so it must be scaled here to go on
  // matching them.
  radius_ *= placement.GetScale();
  return Zel_RevolutionSurface::Transform(placement);
}

int Zel_ElementarySurface::Serialize(Zel_Stream& stream) {
  Zel_RevolutionSurface::Serialize(stream);
  stream.Transfer(radius_);
  return stream.Status();
}

Zel_Vector3D Zel_ElementarySurface::Outward(double longitude, double latitude) const {
  // The frame's vectors may carry a length, as the cylinder's axis does for its v unit, so they
  // are normalized to keep the result a unit vector. Y is taken from the frame, so a Y given to
  // the factory decides which way longitude turns.
  const Zel_Vector3D radial =
      std::cos(longitude) * Normalized(GetXDirection()) + std::sin(longitude) * Normalized(GetYDirection());
  return std::cos(latitude) * radial + std::sin(latitude) * Normalized(GetAxis());
}

ParameterBox Zel_ElementarySurface::StraightDomain() const {
  // A line has no ends of its own, so v is the box that was set, or endless before that.
  return {kFullTurn, IsDomainSet() ? GetDomain().v : kEndlessRange};
}

Zel_SmartPtr<Zel_CylindricalSurface> Zel_CylindricalSurface::Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                                    const Zel_Vector3D& x_direction, double radius,
                                                                    const Zel_Vector3D& y_direction) {
  if (!ArePerpendicular(axis, x_direction) || !IsSize(radius)) return nullptr;
  const Zel_Vector3D x = Normalized(x_direction);
  Zel_SmartPtr<Zel_CylindricalSurface> cylinder = MakeObject<Zel_CylindricalSurface>();
  // The profile keeps the axis' length, which makes it the unit of v: with axis (0, 0, 2), radius
  // 3 and the origin at zero, v = 1.5 is the point (3, 0, 3). A given Y is brought to that length
  // too, which is also the length of axis x X for a unit X.
  cylinder->Place(MakeObject<Zel_Line>(origin + radius * x, axis), origin, axis, x,
                  Normalized(y_direction) * axis.Length());
  cylinder->radius_ = radius;
  return cylinder;
}

Zel_SmartPtr<Zel_ConicalSurface> Zel_ConicalSurface::Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                            const Zel_Vector3D& x_direction, double radius,
                                                            double semi_angle, const Zel_Vector3D& y_direction) {
  // The radius is not tested, so it may be 0, and the profile then starts at the apex.
  if (!ArePerpendicular(axis, x_direction)) return nullptr;
  // The length of X must be read before X is normalized, as it becomes the unit of v. The length
  // of the given axis is dropped.
  const double unit = x_direction.Length();
  const Zel_Vector3D x = Normalized(x_direction);
  const Zel_Vector3D z = Normalized(axis);
  const Zel_Vector3D slant = std::sin(semi_angle) * x + std::cos(semi_angle) * z;
  Zel_SmartPtr<Zel_ConicalSurface> cone = MakeObject<Zel_ConicalSurface>();
  // With X (2, 0, 0), axis (0, 0, 1), radius 1 and a semi-angle of 30 degrees, the direction is
  // about (1, 0, 1.73), so v = 1 is the point (2, 0, 1.73). The frame's axis gets the same length,
  // because GetVUnit reads it from there.
  cone->Place(MakeObject<Zel_Line>(origin + radius * x, unit * slant), origin, unit * z, x, y_direction);
  cone->radius_ = radius;
  cone->semi_angle_ = semi_angle;
  return cone;
}

int Zel_ConicalSurface::Serialize(Zel_Stream& stream) {
  Zel_ElementarySurface::Serialize(stream);
  // The semi-angle is stored after the radius. It does not change under a uniform scale, so the
  // cone needs no Transform of its own.
  stream.Transfer(semi_angle_);
  return stream.Status();
}

Zel_SmartPtr<Zel_SphericalSurface> Zel_SphericalSurface::Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                                const Zel_Vector3D& x_direction, double radius,
                                                                const Zel_Vector3D& y_direction) {
  if (!ArePerpendicular(axis, x_direction) || !IsSize(radius)) return nullptr;
  const Zel_Vector3D x = Normalized(x_direction);
  const Zel_Vector3D z = Normalized(axis);
  Zel_SmartPtr<Zel_SphericalSurface> sphere = MakeObject<Zel_SphericalSurface>();
  sphere->Place(Meridian(origin, z, x, radius), origin, z, x, Normalized(y_direction));
  // Half the circle, from pole to pole, is enough: a full one would cover the sphere twice in a
  // full turn. The limits are those of the natural v range.
  sphere->GetCurve()->SetTrimParameters(-kPi / 2, kPi / 2);
  sphere->radius_ = radius;
  return sphere;
}

Zel_SmartPtr<Zel_ToroidalSurface> Zel_ToroidalSurface::Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                              const Zel_Vector3D& x_direction, double major_radius,
                                                              double minor_radius, const Zel_Vector3D& y_direction) {
  // Only the major radius is tested here; the minor radius is taken as it is.
  if (!ArePerpendicular(axis, x_direction) || !IsSize(major_radius)) return nullptr;
  const Zel_Vector3D x = Normalized(x_direction);
  const Zel_Vector3D z = Normalized(axis);
  Zel_SmartPtr<Zel_ToroidalSurface> torus = MakeObject<Zel_ToroidalSurface>();
  // The circle's centre lies out along X by the major radius. With radii 5 and 1, v = 0 is at
  // distance 6 from the axis and v = pi at distance 4.
  torus->Place(Meridian(origin + major_radius * x, z, x, minor_radius), origin, z, x, Normalized(y_direction));
  // The shared radius holds the minor one, so the base class scales and stores it, and this class
  // looks after the major radius alone.
  torus->radius_ = minor_radius;
  torus->major_radius_ = major_radius;
  return torus;
}

int Zel_ToroidalSurface::Transform(const Zel_AxisSystem& placement) {
  major_radius_ *= placement.GetScale();
  return Zel_ElementarySurface::Transform(placement);
}

int Zel_ToroidalSurface::Serialize(Zel_Stream& stream) {
  Zel_ElementarySurface::Serialize(stream);
  // The major radius follows the minor one in the stream, which the base class has already
  // transferred.
  stream.Transfer(major_radius_);
  return stream.Status();
}

}  // namespace ostrel
