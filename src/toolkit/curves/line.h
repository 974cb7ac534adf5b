// The straight line: origin + t * direction, endless until it is trimmed.
#pragma once

#include "toolkit/curves/curve.h"

namespace ostrel {

class Zel_Line final : public Identified<Zel_Line, Zel_Curve, ZEL_TYPE_LINE> {
 public:
  Zel_Line() = default;
  Zel_Line(const Zel_Point3D& origin, const Zel_Vector3D& direction) : origin_(origin), direction_(direction) {}
  // The copy shares the attribute dictionary.
  Zel_Line(const Zel_Line& other);

  // Mind the type of the second argument: a vector gives the endless line, a point the segment from 0 to 1.
  static Zel_SmartPtr<Zel_Line> Create(const Zel_Point3D& origin, const Zel_Vector3D& direction);
  static Zel_SmartPtr<Zel_Line> Create(const Zel_Point3D& start, const Zel_Point3D& end);

  const Zel_Point3D& GetOrigin() const { return origin_; }
  // The step for one unit of the parameter.
  const Zel_Vector3D& GetDirection() const { return direction_; }

  int GetStreamSize() const override { return Zel_Curve::GetStreamSize() + 52; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return MakeObject<Zel_Line>(*this); }

  // -1007 for an endless line.
  Zel_Result<Zel_BoundingBox> GetBoundingBox() const override;
  ParameterRange GetDomain() const override;
  // Of an endless line, the stretch from 0 to 1.
  Zel_SmartPtr<Zel_Polyline> GetPolyline(double tolerance) const override;
  // -1002 for a line without a direction.
  Zel_Result<double> GetParameter(const Zel_Point3D& point) const override;
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override { return {origin_ + t * direction_}; }
  Zel_Point3D GetStartPoint() const override;
  Zel_Point3D GetEndPoint() const override;
  void Reverse() override;
  void Normalize() override;

 private:
  Zel_SmartPtr<Zel_NurbsCurve> BuildNurbsCurve() const override;

  Zel_Point3D origin_;
  Zel_Vector3D direction_;
};

// The foot of the perpendicular from `point` on the line through a and b; a when the two coincide.
Zel_Point3D ProjectPointOnLine(const Zel_Point3D& point, const Zel_Point3D& a, const Zel_Point3D& b);

// The length that Normalize divides out of a curve's parameter: that of a line's direction, else 1.
double ParameterUnit(Zel_Curve& curve);

}  // namespace ostrel
