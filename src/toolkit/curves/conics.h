// Ellipses (circles among them), hyperbolas and parabolas. Their NURBS forms are quintic interpolations.
#pragma once

#include <optional>
#include <vector>

#include "nurbs/interpolation/plan.h"
#include "toolkit/curves/curve.h"

namespace ostrel {

// The conic lies in the plane of its X direction and of Y = Z x X. The directions are normalised, not made
// perpendicular, and no factory refuses anything.
class Zel_Conic : public Identified<Zel_Conic, Zel_Curve, ZEL_TYPE_CONIC> {
 public:
  struct ArcSampling {
    int segments = 0;
    InterpolationPlan plan;
  };

  // The centre; of a parabola the vertex.
  const Zel_Point3D& GetOrigin() const { return origin_; }
  const Zel_Vector3D& GetXDirection() const { return x_direction_; }
  const Zel_Vector3D& GetZDirection() const { return z_direction_; }

  int GetStreamSize() const override { return Zel_Curve::GetStreamSize() + 80; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  void Reverse() override;

  // Where to sample an arc. Without a number of segments, the size of the conic and the length of the arc choose it.
  // A hyperbola or parabola gets twice the number.
  ArcSampling GetArcSampling(ParameterRange arc, std::optional<int> segments = {}) const;
  std::vector<Zel_Point3D> SamplePoints(std::span<const double> parameters) const;

 protected:
  Zel_Conic() = default;
  Zel_Conic(const Zel_Point3D& origin, const Zel_Vector3D& normal, const Zel_Vector3D& x_direction);

  // For the conics whose parameter is a length: their trim must grow with them to stay at its points.
  void ScaleTrimParameters(double scale);

  Zel_Vector3D YDirection() const { return z_direction_.Cross(x_direction_); }
  Zel_Point3D InPlane(double x, double y) const { return origin_ + x * x_direction_ + y * YDirection(); }

  Zel_Point3D origin_;
  Zel_Vector3D x_direction_;
  Zel_Vector3D z_direction_;

 private:
  // The length by which the number of segments goes.
  virtual double Size() const = 0;
  Zel_SmartPtr<Zel_NurbsCurve> BuildNurbsCurve() const override;
};

// The parameter is the angle from X.
class Zel_Ellipse final : public Identified<Zel_Ellipse, Zel_Conic, ZEL_TYPE_ELLIPSE> {
 public:
  Zel_Ellipse() = default;
  Zel_Ellipse(const Zel_Point3D& centre, const Zel_Vector3D& normal, const Zel_Vector3D& x_direction, double x_radius,
              double y_radius)
      : Identified(centre, normal, x_direction), x_radius_(x_radius), y_radius_(y_radius) {}

  static Zel_SmartPtr<Zel_Ellipse> Create(const Zel_Point3D& centre, const Zel_Vector3D& normal,
                                          const Zel_Vector3D& x_direction, double x_radius, double y_radius) {
    return MakeObject<Zel_Ellipse>(centre, normal, x_direction, x_radius, y_radius);
  }
  static Zel_SmartPtr<Zel_Ellipse> CreateCircle(const Zel_Point3D& centre, const Zel_Vector3D& normal,
                                                const Zel_Vector3D& x_direction, double radius) {
    return Create(centre, normal, x_direction, radius, radius);
  }

  double GetXRadius() const { return x_radius_; }
  double GetYRadius() const { return y_radius_; }

  int GetStreamSize() const override { return Zel_Conic::GetStreamSize() + 16; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return MakeObject<Zel_Ellipse>(*this); }

  // The tight box, in all three coordinates.
  Zel_Result<Zel_BoundingBox> GetBoundingBox() const override;
  ParameterRange GetDomain() const override { return kFullTurn; }
  Zel_Result<double> GetParameter(const Zel_Point3D& point) const override;
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override;
  Zel_Point3D GetEndPoint() const override { return IsTrimmed() ? TrimEndPoint() : TrimStartPoint(); }
  void Reverse() override;

 private:
  double Size() const override { return x_radius_; }

  double x_radius_ = 0;
  double y_radius_ = 0;
};

// The branch on the side of +X. The parameter is the Y coordinate.
class Zel_Hyperbola final : public Identified<Zel_Hyperbola, Zel_Conic, ZEL_TYPE_HYPERBOLA> {
 public:
  Zel_Hyperbola() = default;
  Zel_Hyperbola(const Zel_Point3D& centre, const Zel_Vector3D& normal, const Zel_Vector3D& x_direction,
                double x_semi_axis, double y_semi_axis)
      : Identified(centre, normal, x_direction), x_semi_axis_(x_semi_axis), y_semi_axis_(y_semi_axis) {}

  static Zel_SmartPtr<Zel_Hyperbola> Create(const Zel_Point3D& centre, const Zel_Vector3D& normal,
                                            const Zel_Vector3D& x_direction, double x_semi_axis, double y_semi_axis) {
    return MakeObject<Zel_Hyperbola>(centre, normal, x_direction, x_semi_axis, y_semi_axis);
  }

  double GetXSemiAxis() const { return x_semi_axis_; }
  double GetYSemiAxis() const { return y_semi_axis_; }

  int GetStreamSize() const override { return Zel_Conic::GetStreamSize() + 16; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return MakeObject<Zel_Hyperbola>(*this); }

  ParameterRange GetDomain() const override { return {-kEndless, kEndless}; }
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override;

 private:
  double Size() const override;

  double x_semi_axis_ = 0;
  double y_semi_axis_ = 0;
};

// It opens towards +X. The parameter is close to Y near the vertex, and to X far from it.
class Zel_Parabola final : public Identified<Zel_Parabola, Zel_Conic, ZEL_TYPE_PARABOLA> {
 public:
  Zel_Parabola() = default;
  Zel_Parabola(const Zel_Point3D& vertex, const Zel_Vector3D& normal, const Zel_Vector3D& x_direction,
               double focal_length)
      : Identified(vertex, normal, x_direction), focal_length_(focal_length) {}

  static Zel_SmartPtr<Zel_Parabola> Create(const Zel_Point3D& vertex, const Zel_Vector3D& normal,
                                           const Zel_Vector3D& x_direction, double focal_length) {
    return MakeObject<Zel_Parabola>(vertex, normal, x_direction, focal_length);
  }

  double GetFocalLength() const { return focal_length_; }

  int GetStreamSize() const override { return Zel_Conic::GetStreamSize() + 8; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;
  Zel_SmartPtr<Zel_Curve> Clone() const override { return MakeObject<Zel_Parabola>(*this); }

  ParameterRange GetDomain() const override { return {-kEndless, kEndless}; }
  Zel_Result<Zel_Point3D> EvalPoint(double t) const override;

 private:
  double Size() const override { return focal_length_; }

  double focal_length_ = 0;
};

}  // namespace ostrel
