// A curve at a constant distance from its basis, along reference direction x tangent. The NURBS kit computes it.
#pragma once

#include "toolkit/curves/curve.h"

namespace ostrel {

// Transform and Reverse change the basis in place, for all who hold it. Where the kit fails, whatever needs the
// geometry throws "NULL Pointer".
class Zel_OffsetCurve final : public Identified<Zel_OffsetCurve, Zel_Curve, ZEL_TYPE_OFFSET_CURVE_3D> {
 public:
  Zel_OffsetCurve() = default;
  Zel_OffsetCurve(const Zel_OffsetCurve& other);

  // Trimmed like the basis. Null without a distance or a direction.
  static Zel_SmartPtr<Zel_OffsetCurve> Create(const Zel_SmartPtr<Zel_Curve>& basis, double distance,
                                              const Zel_Vector3D& direction);

  double GetDistance() const { return distance_; }
  const Zel_Vector3D& GetDirection() const { return direction_; }
  const Zel_SmartPtr<Zel_Curve>& GetBasisCurve() const { return basis_; }

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return MakeObject<Zel_OffsetCurve>(*this); }

  ParameterRange GetDomain() const override { return basis_->GetDomain(); }
  Zel_SmartPtr<Zel_Polyline> GetPolyline(double tolerance) const override;
  // The point beside that of the basis with the same parameter.
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override;
  void Reverse() override;

 private:
  Zel_SmartPtr<Zel_NurbsCurve> BuildNurbsCurve() const override;

  double distance_ = 0;
  Zel_SmartPtr<Zel_Curve> basis_;
  Zel_Vector3D direction_;

  // What EvalPoint evaluates, kept for as long as the basis hands out the form that it was made from. The NURBS form
  // cannot serve: its knots are stretched over the basis's domain, whatever the trim.
  struct Evaluated {
    Zel_SmartPtr<Zel_NurbsCurve> basis_form;
    Zel_SmartPtr<Zel_NurbsCurve> offset;
  };
  mutable Evaluated evaluated_;
};

}  // namespace ostrel
