// The plane: origin + u * U + v * V, endless until it is given a box.
#pragma once

#include "toolkit/surfaces/surface.h"

namespace ostrel {

class Zel_Plane final : public Identified<Zel_Plane, Zel_Surface, ZEL_TYPE_PLANE> {
 public:
  Zel_Plane() = default;
  Zel_Plane(const Zel_Plane& other);

  // Null unless the normal and U are perpendicular. U and V keep their lengths; no V stands for normal x U.
  static Zel_SmartPtr<Zel_Plane> Create(const Zel_Point3D& origin, const Zel_Vector3D& normal,
                                        const Zel_Vector3D& u_direction, const Zel_Vector3D& v_direction = {});

  const Zel_Vector3D& GetUDirection() const { return u_direction_; }
  const Zel_Vector3D& GetVDirection() const { return v_direction_; }

  // Makes all three directions unit vectors, and scales the box so that it covers the same region.
  void Normalize();

  int GetStreamSize() const override { return Zel_Surface::GetStreamSize() + 100; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_Plane>(*this); }

  ParameterBox GetNaturalDomain() const override;
  Zel_Result<Zel_Vector3D> GetNormal(double, double) const override { return {normal_}; }
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;

  Zel_Point3D origin_;
  Zel_Vector3D normal_;
  Zel_Vector3D u_direction_;
  Zel_Vector3D v_direction_;
};

}  // namespace ostrel
