// The B-spline curve of the NURBS kit: a value that holds one clamped record of the my_N_ routines.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "nurbs/kit/object.h"
#include "nurbs/my_nurbs/curve/record.h"
#include "nurbs/my_nurbs/mapping.h"

namespace ostrel {

enum class KitCurveEnd { End = 0, Start = 1 };
enum class KitDimension { Planar = 2, Spatial = 3 };
enum class KitArcForm { Quadratic = 2, Quintic = 5 };

class KitBSplineCurve {
 public:
  explicit KitBSplineCurve(MyNurbsCurveRecord record) : record_(std::move(record)) {}

  static KitResult<KitBSplineCurve> Line(const Zel_Point3D& start, const Zel_Point3D& end,
                                         KitDimension dimension = KitDimension::Spatial);
  // A circular arc when the radii are equal, else an elliptical one. The angles are in degrees, within 0 to 360.
  static KitResult<KitBSplineCurve> Arc(const KitAxisPlacement& placement, double x_radius, double y_radius,
                                        KitInterval angles, KitArcForm form = KitArcForm::Quadratic,
                                        KitDimension dimension = KitDimension::Spatial);

  static KitKind Kind() { return KitKind::BSplineCurve; }
  const MyNurbsCurveRecord& Record() const { return record_; }
  KitInterval Interval() const { return record_.knots.Domain(); }
  KitArray<double> KnotValues() const { return my_N_distinct_knots(record_.knots).values; }
  int Degree() const { return record_.Degree(); }
  bool IsValid() const;
  std::string Dump() const;

  // A parameter outside the interval is taken as its nearer end.
  Zel_Point3D PointAt(double t) const;
  KitResult<bspline::CurveJet> Evaluate(double t, int order, bspline::Side side = bspline::Side::Right) const;

  Zel_Point3D EndPoint(KitCurveEnd end) const;
  // Moves the first or the last control point, which keeps its weight.
  void SetEndPoint(KitCurveEnd end, const Zel_Point3D& point);

  KitStatus Reparametrize(KitInterval interval);
  KitStatus Reverse();
  KitStatus ElevateDegree(int rise);
  KitStatus RemoveKnots(double tolerance);
  KitStatus Transform(const KitTransform& transform);
  KitStatus Project(const MyNurbsProjection& projection);

  KitResult<KitArray<KitBSplineCurve>> BezierSegments() const;

 private:
  MyNurbsCurveRecord record_;
};

// Makes the curve over `interval`, or else over the domain of its knots, and clamps it there. Gives BadArgument for
// arrays that do not fit together or points that are not finite, and Failure for what the NURBS routines refuse.
KitResult<KitBSplineCurve> KitCreateBsplineCurve(const bspline::CurveData& data,
                                                 std::optional<KitInterval> interval = {});

// A curve that is not rational comes without weights (see UsableWeights).
bspline::CurveData KitReadBsplineCurve(const KitBSplineCurve& curve);

// The curve keeps what lies before t; the rest is the result. At an end of the interval one of the two is a single
// point, over an interval without length. Failure for a t outside the interval.
KitResult<KitBSplineCurve> KitSplitCurveAtParameter(KitBSplineCurve& curve, double t);

// Failure, and no change, unless `interval` is a non-empty part of the curve's own.
KitStatus KitTrimCurve(KitBSplineCurve& curve, KitInterval interval);

struct KitApproximation {
  KitBSplineCurve curve;
  double deviation = 0.0;  // an upper bound
};

// A curve within `tolerance` of this one, on `knots` as far as possible. When these are all of its own that is an
// exact copy; when they are fewer, it sheds every knot that the tolerance lets go.
KitResult<KitApproximation> KitApproximateCurve(const KitBSplineCurve& curve, std::span<const double> knots,
                                                double tolerance);

// The same on the curve's own knots.
KitResult<KitBSplineCurve> RebuildKitCurve(const KitBSplineCurve& curve, double tolerance);

}  // namespace ostrel
