// The surfaces that follow from another, their basis: one at a distance from it, and one placed elsewhere.
#pragma once

#include "toolkit/surfaces/surface.h"
#include "util/zel_axis_system.h"

namespace ostrel {

// The parameters are those of the basis, which is shared with whoever gave it: SetDomain and Transform change it too.
class Zel_DerivedSurface : public Zel_Surface {
 public:
  const Zel_SmartPtr<Zel_Surface>& GetBasisSurface() const { return basis_; }

  int GetStreamSize() const override;
  void SetDomain(const ParameterBox& box) override;
  ParameterBox GetNaturalDomain() const override { return basis_->GetNaturalDomain(); }

 protected:
  Zel_DerivedSurface() = default;
  // Takes the basis's box. Throws "NULL Pointer" for a null basis.
  explicit Zel_DerivedSurface(const Zel_SmartPtr<Zel_Surface>& basis);
  Zel_DerivedSurface(const Zel_DerivedSurface& other);

  Zel_SmartPtr<Zel_Surface> basis_;
};

// The distance counts along the basis's normal. The NURBS form is a quintic interpolation.
class Zel_OffsetSurface final : public Identified<Zel_OffsetSurface, Zel_DerivedSurface, ZEL_TYPE_OFFSET_SURFACE> {
 public:
  Zel_OffsetSurface() = default;
  Zel_OffsetSurface(const Zel_SmartPtr<Zel_Surface>& basis, double distance) : Identified(basis), distance_(distance) {}

  // Null without a distance.
  static Zel_SmartPtr<Zel_OffsetSurface> Create(const Zel_SmartPtr<Zel_Surface>& basis, double distance);

  double GetDistance() const { return distance_; }

  int GetStreamSize() const override { return Zel_DerivedSurface::GetStreamSize() + 20; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_OffsetSurface>(*this); }

  Zel_Result<Zel_Vector3D> GetNormal(double u, double v) const override { return basis_->GetNormal(u, v); }
  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;

  double distance_ = 0;
};

// The placement has not been applied to the basis yet. Transform does that, and leaves the identity.
class Zel_TransformedSurface final
    : public Identified<Zel_TransformedSurface, Zel_DerivedSurface, ClassId::kTransformedSurface> {
 public:
  Zel_TransformedSurface() = default;
  Zel_TransformedSurface(const Zel_SmartPtr<Zel_Surface>& basis, const Zel_AxisSystem& placement)
      : Identified(basis), placement_(placement) {}

  static Zel_SmartPtr<Zel_TransformedSurface> Create(const Zel_SmartPtr<Zel_Surface>& basis,
                                                     const Zel_AxisSystem& placement) {
    return MakeObject<Zel_TransformedSurface>(basis, placement);
  }

  const Zel_AxisSystem& GetPlacement() const { return placement_; }

  int GetStreamSize() const override { return Zel_DerivedSurface::GetStreamSize() + 124; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Surface> Clone() const override { return MakeObject<Zel_TransformedSurface>(*this); }

  Zel_Result<Zel_Point3D> EvalPoint(double u, double v) const override;

 private:
  Zel_SmartPtr<Zel_NurbsSurface> BuildNurbsSurface(const ParameterBox& box) const override;

  Zel_AxisSystem placement_;
};

}  // namespace ostrel
