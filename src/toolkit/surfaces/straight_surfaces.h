// The surfaces that are straight along v: a curve swept along a vector, and two curves joined by segments.
// Both share their curves with whoever gave them, and their NURBS forms are as exact as those of the curves.
#pragma once

#include "toolkit/curves/curve.h"
#include "toolkit/surfaces/surface.h"

namespace ostrel {

// profile(u) + v * direction
class Zel_ExtrusionSurface final : public Identified<Zel_ExtrusionSurface, Zel_Surface, ClassId::kExtrusionSurface> {
 public:
  Zel_ExtrusionSurface() = default;
  Zel_ExtrusionSurface(const Zel_ExtrusionSurface& other);

  // Refuses nothing.
  static Zel_SmartPtr<Zel_ExtrusionSurface> Create(const Zel_SmartPtr<Zel_Curve>& profile,
                                                   const Zel_Vector3D& direction);

  const Zel_SmartPtr<Zel_Curve>& GetCurve() const { return profile_; }
  const Zel_Vector3D& GetDirection() const { return direction_; }

  // Makes the direction, and that of a straight profile, a unit vector; the box covers the same region afterwards.
  void NormalizeParametrization();

  int GetStreamSize() const override { return Zel_Surface::GetStreamSize() + profile_->GetStreamSize() + 36; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_ExtrusionSurface>(*this); }

  ParameterBox GetNaturalDomain() const override;
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;

  Zel_Vector3D direction_;
  Zel_SmartPtr<Zel_Curve> profile_;
};

// v runs from 0 on the first curve to 1 on the second. Making the NURBS form replaces the two curves by theirs.
class Zel_RuledSurface final : public Identified<Zel_RuledSurface, Zel_Surface, ZEL_TYPE_RULED_SURFACE> {
 public:
  Zel_RuledSurface() = default;
  Zel_RuledSurface(const Zel_RuledSurface& other);

  // Null when a curve is.
  static Zel_SmartPtr<Zel_RuledSurface> Create(const Zel_SmartPtr<Zel_Curve>& first,
                                               const Zel_SmartPtr<Zel_Curve>& second);

  const Zel_SmartPtr<Zel_Curve>& GetFirstCurve() const { return first_; }

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_RuledSurface>(*this); }

  ParameterBox GetNaturalDomain() const override { return {first_->GetDomain(), {0, 1}}; }
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;
  bool BuildsOverAnyBox() const override { return true; }

  mutable Zel_SmartPtr<Zel_Curve> first_;
  mutable Zel_SmartPtr<Zel_Curve> second_;
};

}  // namespace ostrel
