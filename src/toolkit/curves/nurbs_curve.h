// The non-uniform rational B-spline curve: the form that all curves have in common.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "nurbs/spline_data.h"
#include "toolkit/curves/curve.h"
#include "toolkit/knot_vector.h"

namespace ostrel {

class Zel_NurbsCurve final : public Identified<Zel_NurbsCurve, Zel_Curve, ClassId::kNurbsCurve> {
 public:
  Zel_NurbsCurve() = default;
  // The copy's origin type is that of a NURBS curve.
  Zel_NurbsCurve(const Zel_NurbsCurve& other);

  // Null unless the degree and each multiplicity are within 1 to 255, there are two or more points and distinct knots,
  // and the counts agree. No weights, or weights that are all 1, make a curve that is not rational.
  static Zel_SmartPtr<Zel_NurbsCurve> Create(bspline::CurveData data);
  // The same from a flat knot vector.
  static Zel_SmartPtr<Zel_NurbsCurve> Create(int degree, std::span<const double> knot_vector,
                                             std::vector<Zel_Point3D> points, std::vector<double> weights = {});
  static Zel_SmartPtr<Zel_NurbsCurve> Duplicate(const Zel_NurbsCurve& other) {
    return MakeObject<Zel_NurbsCurve>(other);
  }

  bspline::CurveData GetData() const { return {GetDegree(), knots_.Distinct(), points_, weights_}; }
  const KnotVector& GetKnots() const { return knots_; }
  std::span<const Zel_Point3D> GetPoints() const { return points_; }

  int GetDegree() const { return knots_.Degree(); }
  // The number of distinct knots.
  int GetNumKnots() const { return knots_.DistinctCount(); }
  int GetNumPoints() const { return static_cast<int>(points_.size()); }
  bool IsRational() const { return !weights_.empty(); }

  // These throw "Out Of Range". GetPoint is for writing, and releases the cached forms.
  double GetKnot(int index) const;
  int GetMultiplicity(int index) const;
  Zel_Point3D& GetPoint(int index);
  double GetWeight(int index) const;

  // The type of the curve that this one stands for.
  int GetOriginType() const { return origin_type_; }
  void SetOriginType(int type) { origin_type_ = type; }
  // Takes the other's type as the origin type, and its dimension.
  void StandFor(const Zel_Curve& other);

  // Maps the knots and the trim parameters linearly so that the domain becomes start to end.
  void Reparameterize(double start, double end);

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return Duplicate(*this); }

  ParameterRange GetDomain() const override { return knots_.Range(); }
  // Of degree 1, the control polygon, or the part of it that the trim keeps.
  Zel_SmartPtr<Zel_Polyline> GetPolyline(double tolerance) const override;
  // -1005 when the search leaves the domain, -1002 when it does not settle; the value is then where it got to.
  Zel_Result<double> GetParameter(const Zel_Point3D& point) const override;
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override;
  // Without a trim, the end control points, even where the curve is not clamped to them.
  Zel_Point3D GetStartPoint() const override;
  Zel_Point3D GetEndPoint() const override;
  void Reverse() override;

 private:
  struct PointAndTangent {
    Zel_Point3D point;
    Zel_Vector3D tangent;
  };

  bool Assign(bspline::CurveData data);
  PointAndTangent Evaluate(double t) const;
  std::optional<Zel_Point3D> EndPointAt(double t, bool clamped_only) const;
  double KnotNear(const Zel_Point3D& point) const;
  Zel_SmartPtr<Zel_NurbsCurve> BuildNurbsCurve() const override;

  KnotVector knots_;
  std::vector<Zel_Point3D> points_;
  std::vector<double> weights_;
  int origin_type_ = kClassId;
};

}  // namespace ostrel
