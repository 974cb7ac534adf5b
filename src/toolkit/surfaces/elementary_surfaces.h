// The cylinder, the cone, the sphere and the torus: surfaces of revolution that make their own profile.
// Every factory gives null unless the axis and X are perpendicular within 1e-6, and takes no Y for axis x X.
#pragma once

#include "toolkit/surfaces/revolution_surface.h"

namespace ostrel {

// What the four share: a radius, and a normal that is known in their own frame.
class Zel_ElementarySurface : public Zel_RevolutionSurface {
 public:
  int GetStreamSize() const override { return Zel_RevolutionSurface::GetStreamSize() + 8; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;

 protected:
  // The unit vector at the angle `longitude` from X, raised by `latitude` towards the axis.
  Zel_Vector3D Outward(double longitude, double latitude) const;
  // The natural box where the profile is a line.
  ParameterBox StraightDomain() const;

  double radius_ = 0;
};

// v runs along the axis, in units of the axis' length.
class Zel_CylindricalSurface final
    : public Identified<Zel_CylindricalSurface, Zel_ElementarySurface, ZEL_TYPE_CYLINDRICAL_SURFACE> {
 public:
  // Null also without a radius.
  static Zel_SmartPtr<Zel_CylindricalSurface> Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                     const Zel_Vector3D& x_direction, double radius,
                                                     const Zel_Vector3D& y_direction = {});

  double GetRadius() const { return radius_; }

  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_CylindricalSurface>(*this); }
  double GetVUnit() const override { return GetAxis().Length(); }
  ParameterBox GetNaturalDomain() const override { return StraightDomain(); }
  // As long as the radius.
  Zel_Result<Zel_Vector3D> GetNormal(double u, double) const override { return {radius_ * Outward(u, 0)}; }
};

// v runs along the slant from the circle of the radius, in units of the length that X was given with.
class Zel_ConicalSurface final
    : public Identified<Zel_ConicalSurface, Zel_ElementarySurface, ZEL_TYPE_CONICAL_SURFACE> {
 public:
  // The semi-angle is measured from the axis, in radians.
  static Zel_SmartPtr<Zel_ConicalSurface> Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                 const Zel_Vector3D& x_direction, double radius, double semi_angle,
                                                 const Zel_Vector3D& y_direction = {});

  double GetRadius() const { return radius_; }
  double GetSemiAngle() const { return semi_angle_; }

  int GetStreamSize() const override { return Zel_ElementarySurface::GetStreamSize() + 8; }
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_ConicalSurface>(*this); }
  double GetVUnit() const override { return GetAxis().Length(); }
  ParameterBox GetNaturalDomain() const override { return StraightDomain(); }

 private:
  double semi_angle_ = 0;
};

// v is the latitude.
class Zel_SphericalSurface final
    : public Identified<Zel_SphericalSurface, Zel_ElementarySurface, ZEL_TYPE_SPHERICAL_SURFACE> {
 public:
  // Null also without a radius.
  static Zel_SmartPtr<Zel_SphericalSurface> Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                   const Zel_Vector3D& x_direction, double radius,
                                                   const Zel_Vector3D& y_direction = {});

  double GetRadius() const { return radius_; }

  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_SphericalSurface>(*this); }
  ParameterBox GetNaturalDomain() const override { return {kFullTurn, {-kPi / 2, kPi / 2}}; }
  Zel_Result<Zel_Vector3D> GetNormal(double u, double v) const override { return {Outward(u, v)}; }
};

// v goes round the tube from its outer equator.
class Zel_ToroidalSurface final
    : public Identified<Zel_ToroidalSurface, Zel_ElementarySurface, ZEL_TYPE_TOROIDAL_SURFACE> {
 public:
  // Null also without a major radius.
  static Zel_SmartPtr<Zel_ToroidalSurface> Create(const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                  const Zel_Vector3D& x_direction, double major_radius,
                                                  double minor_radius, const Zel_Vector3D& y_direction = {});

  double GetMinorRadius() const { return radius_; }
  double GetMajorRadius() const { return major_radius_; }

  int GetStreamSize() const override { return Zel_ElementarySurface::GetStreamSize() + 8; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_ToroidalSurface>(*this); }
  Zel_Result<Zel_Vector3D> GetNormal(double u, double v) const override { return {Outward(u, v)}; }

 private:
  double major_radius_ = 0;
};

}  // namespace ostrel
