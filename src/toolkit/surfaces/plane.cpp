// The plane.
#include "toolkit/surfaces/plane.h"

#include <cmath>

#include "toolkit/surfaces/nurbs_surface.h"
#include "util/zel_axis_system.h"
#include "util/zel_stream.h"

namespace ostrel {

// Holds a plane as an origin, a normal and two directions, and evaluates it linearly in u and v.
// The lengths of the directions are the scale of the parameters, so Normalize has to change the
// box with them. The NURBS form is the patch between the four corners of a box, so that box must
// be finite.
Zel_Plane::Zel_Plane(const Zel_Plane& other)
    : Identified(other),
      origin_(other.origin_),
      normal_(other.normal_),
      u_direction_(other.u_direction_),
      v_direction_(other.v_direction_) {
  CopyDomain(other);
}

Zel_SmartPtr<Zel_Plane> Zel_Plane::Create(const Zel_Point3D& origin, const Zel_Vector3D& normal,
                                          const Zel_Vector3D& u_direction, const Zel_Vector3D& v_direction) {
  if (std::abs(normal.Dot(u_direction)) > kParameterTolerance) return nullptr;
  Zel_SmartPtr<Zel_Plane> plane = MakeObject<Zel_Plane>();
  plane->origin_ = origin;
  plane->normal_ = Normalized(normal);
  plane->u_direction_ = u_direction;
  // A zero V counts as not given: the normal (0, 0, 1) and U (3, 0, 0) then give V (0, 3, 0).
  plane->v_direction_ = v_direction == Zel_Vector3D() ? normal.Cross(u_direction) : v_direction;
  return plane;
}

void Zel_Plane::Normalize() {
  // Must come before the directions are shortened, as it needs their old lengths. With a U of
  // length 2, u from 0 to 5 becomes 0 to 10.
  SetDomain(ScaledBox(GetDomain(), u_direction_.Length(), v_direction_.Length()));
  for (Zel_Vector3D* direction : {&normal_, &u_direction_, &v_direction_}) direction->Normalize();
}

int Zel_Plane::Transform(const Zel_AxisSystem& placement) {
  origin_ = placement.TransformPoint(origin_);
  for (Zel_Vector3D* direction : {&normal_, &u_direction_, &v_direction_}) {
    *direction = placement.TransformVector(*direction);
  }
  nurbs_form_.Reset();
  return GeometryStatus::kOk;
}

int Zel_Plane::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  stream.Transfer(origin_);
  stream.Transfer(normal_);
  stream.Transfer(u_direction_);
  stream.Transfer(v_direction_);
  return stream.Status();
}

ParameterBox Zel_Plane::GetNaturalDomain() const {
  return IsDomainSet() ? GetDomain() : ParameterBox{kEndlessRange, kEndlessRange};
}

Zel_Result<Zel_Point3D> Zel_Plane::EvalPoint(double u, double v) const {
  return {origin_ + u * u_direction_ + v * v_direction_};
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_Plane::BuildNurbsSurface(const ParameterBox& box) const {
  // One row of the net: u fixed, v at both ends. Degree 1 in both directions reproduces the plane
  // exactly.
  const auto row = [&](double u) {
    return std::vector{EvalPoint(u, box.v.start).value, EvalPoint(u, box.v.end).value};
  };
  return Zel_NurbsSurface::Create(1, 1, StraightKnots(box.u), StraightKnots(box.v), {row(box.u.start), row(box.u.end)},
                                  {}, kClassId);
}

}  // namespace ostrel
