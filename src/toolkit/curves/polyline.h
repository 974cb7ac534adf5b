// Straight segments through two or more vertices; vertex k has the parameter k.
#pragma once

#include <span>

#include "toolkit/curves/curve.h"
#include "util/zel_array.h"

namespace ostrel {

class Zel_Polyline final : public Identified<Zel_Polyline, Zel_Curve, ZEL_TYPE_POLYLINE> {
 public:
  Zel_Polyline() = default;
  // The copy shares the attribute dictionary.
  Zel_Polyline(const Zel_Polyline& other);

  // Null for fewer than two points.
  static Zel_SmartPtr<Zel_Polyline> Create(Zel_Array<Zel_Point3D> points);
  static Zel_SmartPtr<Zel_Polyline> Create(const Zel_Point3D& start, const Zel_Point3D& end);
  static Zel_SmartPtr<Zel_Polyline> Duplicate(const Zel_Polyline& other) { return MakeObject<Zel_Polyline>(other); }

  int GetNumPoints() const { return points_.Size(); }
  std::span<const Zel_Point3D> GetPoints() const { return points_; }
  // Both throw "Out Of Range". The writable one releases the cached forms.
  const Zel_Point3D& GetPoint(int index) const;
  Zel_Point3D& GetPoint(int index);

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return Duplicate(*this); }

  Zel_Result<Zel_BoundingBox> GetBoundingBox() const override { return {BoxAround(points_)}; }
  ParameterRange GetDomain() const override { return {0, GetNumPoints() - 1.0}; }
  Zel_SmartPtr<Zel_Polyline> GetPolyline(double tolerance) const override;
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override;
  void Reverse() override;

 private:
  Zel_SmartPtr<Zel_NurbsCurve> BuildNurbsCurve() const override;

  Zel_Array<Zel_Point3D> points_;
};

}  // namespace ostrel
