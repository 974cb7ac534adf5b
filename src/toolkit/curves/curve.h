// The base of the toolkit's curves: an optional trim, and the two forms that every curve can take.
#pragma once

#include <cstdint>
#include <span>

#include "records/geometry/parameter_range.h"
#include "toolkit/identified.h"
#include "toolkit/result.h"
#include "util/geometry.h"
#include "util/type_code.h"
#include "util/zel_entity.h"

namespace ostrel {

class Zel_NurbsCurve;
class Zel_Polyline;

struct Zel_BoundingBox {
  Zel_Point3D min{kEndless, kEndless, kEndless};
  Zel_Point3D max{-kEndless, -kEndless, -kEndless};

  void Include(const Zel_Point3D& point);
};

// Queries fill caches and may turn a trim by points into one by parameters: a curve serves one thread at a time.
class Zel_Curve : public Identified<Zel_Curve, Zel_Entity, ZEL_TYPE_CURVE> {
 public:
  // A curve of dimension 2 lies in the parameter plane of a surface: its x and y are u and v.
  static constexpr std::uint8_t kInParameterPlane = 2;
  static constexpr std::uint8_t kInSpace = 3;

  // The numbers are stored in streams.
  enum class TrimMode : std::uint8_t { None, Parameters, Points };

  int GetStreamSize() const override;
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;

  // A deep copy of the same class.
  virtual Zel_SmartPtr<Zel_Curve> Clone() const = 0;

  // By default the box of the control points of the NURBS form. In the parameter plane z is 0.
  virtual Zel_Result<Zel_BoundingBox> GetBoundingBox() const;

  // The natural range of the parameter. Only a line's depends on the trim.
  virtual ParameterRange GetDomain() const = 0;

  // Both forms are made once and shared with the caller; the first tolerance asked for is the one that counts.
  // The NURBS form covers the trim, and carries a copy of the curve's attributes.
  virtual Zel_SmartPtr<Zel_Polyline> GetPolyline(double tolerance) const { return Tessellate(tolerance); }
  Zel_SmartPtr<Zel_NurbsCurve> GetNurbsCurve() const;

  // The parameter of a point on the curve or near it; -1006 from the classes that cannot tell.
  virtual Zel_Result<double> GetParameter(const Zel_Point3D& point) const;
  virtual Zel_Result<Zel_Point3D> EvalPoint(double t) const = 0;

  virtual Zel_Point3D GetStartPoint() const { return TrimStartPoint(); }
  virtual Zel_Point3D GetEndPoint() const { return TrimEndPoint(); }

  // Turns the direction of travel; the points of the curve and of its trim stay where they are.
  virtual void Reverse() = 0;

  // Makes the parameter the arc length, where the class can.
  virtual void Normalize() {}

  std::uint8_t GetDimension() const { return dimension_; }
  void SetDimension(std::uint8_t dimension) { dimension_ = dimension; }

  TrimMode GetTrimMode() const { return trim_.mode; }
  bool IsTrimmed() const { return trim_.mode != TrimMode::None; }

  // -1002 for an empty interval. One that covers the domain removes the trim, except from a line.
  int SetTrimParameters(double start, double end);
  // A curve that has trim parameters keeps them. Two equal points leave an ellipse as it is.
  void SetTrimPoints(const Zel_Point3D& start, const Zel_Point3D& end);

  // The trim parameters, else the ends of the domain. Trim points are turned into parameters when they can be.
  ParameterRange GetTrimRange() const;
  double GetStartParameter() const { return GetTrimRange().start; }
  double GetEndParameter() const { return GetTrimRange().end; }

  // The trim points, else the points at the ends of the domain.
  Zel_Point3D TrimStartPoint() const;
  Zel_Point3D TrimEndPoint() const;

  // Halves segments until the middle of each is within the tolerance, down to a thousandth of the range.
  Zel_SmartPtr<Zel_Polyline> Tessellate(double tolerance) const;

  // Whether `middle` lies within the tolerance of the middle of the chord.
  static bool IsChordWithin(const Zel_Point3D& start, const Zel_Point3D& middle, const Zel_Point3D& end,
                            double tolerance);

 protected:
  struct Trim {
    TrimMode mode = TrimMode::None;
    ParameterRange range{1, 0};
    Zel_Point3D start_point;
    Zel_Point3D end_point;
  };

  Zel_Curve() = default;
  Zel_Curve(const Zel_Curve& other);

  // What GetNurbsCurve caches. Null makes that throw "NULL Pointer".
  virtual Zel_SmartPtr<Zel_NurbsCurve> BuildNurbsCurve() const = 0;

  // The part of Reverse that all classes share, for a reversal that takes the parameter t to `sum` - t.
  void ReverseTrim(double sum);
  void ReverseCaches(double sum);

  void ConvertTrimPoints() const;
  void ReleaseCaches() const;
  Zel_BoundingBox BoxAround(std::span<const Zel_Point3D> points) const;

  mutable Trim trim_;
  mutable Zel_SmartPtr<Zel_NurbsCurve> nurbs_form_;
  mutable Zel_SmartPtr<Zel_Polyline> polyline_;

 private:
  std::uint8_t dimension_ = kInSpace;
};

// Throws "NULL Pointer" for a null curve.
inline Zel_SmartPtr<Zel_Curve> CloneCurve(const Zel_SmartPtr<Zel_Curve>& curve) { return curve->Clone(); }

}  // namespace ostrel
