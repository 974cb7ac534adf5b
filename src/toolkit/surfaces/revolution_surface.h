// A profile curve spun about an axis: u is the angle from the profile, v the profile's parameter.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "toolkit/curves/conics.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

// The profile is shared with whoever gave it; SetDomain and GetNurbsSurface trim it, and Transform moves it.
// The NURBS form is an interpolation without weights, quintic around the axis.
class Zel_RevolutionSurface : public Identified<Zel_RevolutionSurface, Zel_Surface, ClassId::kRevolutionSurface> {
 public:
  Zel_RevolutionSurface() = default;
  Zel_RevolutionSurface(const Zel_RevolutionSurface& other);

  // Null without a profile, or unless the axis and X are perpendicular. No Y stands for axis x X; the opposite Y makes
  // the surface turn the other way.
  static Zel_SmartPtr<Zel_RevolutionSurface> Create(const Zel_SmartPtr<Zel_Curve>& profile, const Zel_Point3D& origin,
                                                    const Zel_Vector3D& axis, const Zel_Vector3D& x_direction,
                                                    const Zel_Vector3D& y_direction = {});

  const Zel_SmartPtr<Zel_Curve>& GetCurve() const { return profile_; }
  const Zel_Point3D& GetOrigin() const { return origin_; }
  const Zel_Vector3D& GetAxis() const { return axis_; }
  const Zel_Vector3D& GetXDirection() const { return x_direction_; }
  const Zel_Vector3D& GetYDirection() const;

  // The circle that the point of `profile` at v describes, trimmed to `angles`, with the status of that evaluation.
  Zel_Result<Zel_SmartPtr<Zel_Ellipse>> GetParallel(const Zel_Curve& profile, ParameterRange angles, double v) const;
  // One for each parameter; nothing when an evaluation fails.
  std::optional<std::vector<Zel_SmartPtr<Zel_Ellipse>>> GetParallels(const Zel_Curve& profile, ParameterRange angles,
                                                                     std::span<const double> parameters) const;

  // The length of one unit of v. NormalizeParametrization makes it 1, and the directions unit vectors.
  virtual double GetVUnit() const;
  void NormalizeParametrization();

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_RevolutionSurface>(*this); }

  void SetDomain(const ParameterBox& box) override;
  ParameterBox GetNaturalDomain() const override { return {kFullTurn, profile_->GetDomain()}; }
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 protected:
  // Stores the directions as they are given.
  void Place(const Zel_SmartPtr<Zel_Curve>& profile, const Zel_Point3D& origin, const Zel_Vector3D& axis,
             const Zel_Vector3D& x_direction, const Zel_Vector3D& y_direction);

 private:
  Zel_Vector3D TurningAxis() const;
  Zel_Point3D FootOnAxis(const Zel_Point3D& point) const;
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;
  bool BuildsOverAnyBox() const override { return true; }

  Zel_SmartPtr<Zel_Curve> profile_;
  Zel_Point3D origin_;
  Zel_Vector3D axis_;
  Zel_Vector3D x_direction_;
  mutable Zel_Vector3D y_direction_;  // zero until it is derived
};

}  // namespace ostrel
