// NURBS curves made by interpolation, and two curves brought onto one knot vector.
#include "toolkit/curves/refit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "nurbs/interpolation/refit.h"
#include "toolkit/bridges/irit.h"

namespace ostrel {
namespace {

// Makes curves by sampling and interpolation: a plan gives the parameters, the source curve is
// evaluated there, and the points become a Zel_NurbsCurve without weights. An interpolation that
// fails gives an empty optional, which ToNurbsCurve turns into a null pointer. Two curves are
// first compared by degree and distinct knots, and go through IRIT only when these differ.
constexpr double kSameKnot = 1e-5;

// The returned function refers to the curve, which must outlive it.
auto PointsOf(const Zel_Curve& curve) {
  return [&curve](double t) { return curve.EvalPoint(t).Optional(); };
}

Zel_SmartPtr<Zel_NurbsCurve> ToNurbsCurve(std::optional<InterpolatedCurve> curve) {
  if (!curve) return nullptr;
  return Zel_NurbsCurve::Create(
      {.degree = curve->degree, .knots = std::move(curve->knots), .points = std::move(curve->control_points)});
}

}  // namespace

std::optional<std::vector<Zel_Point3D>> EvaluateCurvePoints(const Zel_Curve& curve,
                                                            std::span<const double> parameters) {
  return SampleAtParameters(parameters, PointsOf(curve));
}

Zel_SmartPtr<Zel_NurbsCurve> InterpolateNurbsCurve(const InterpolationPlan& plan, std::vector<Zel_Point3D> samples) {
  return ToNurbsCurve(InterpolateSamples(plan, std::move(samples)));
}

InterpolationPlan PlanCurveRefit(const Zel_NurbsCurve& curve, int subdivisions) {
  return st_sweep_profile_setup(curve.GetDegree(), curve.GetKnots().Distinct().values, subdivisions);
}

Zel_SmartPtr<Zel_NurbsCurve> RefitNurbsCurvePart(const Zel_SmartPtr<Zel_NurbsCurve>& curve, double start, double end) {
  if (!curve || curve->GetNumKnots() == 0) return nullptr;
  const std::vector<double>& knots = curve->GetKnots().Distinct().values;
  const KnotSpanRange range = st_find_knot_span_range(curve->GetDegree(), knots, start, end);
  // A rational curve is refitted even when the whole of it is asked for, since the result must
  // have no weights.
  if (range.whole_curve && !curve->IsRational()) return Zel_NurbsCurve::Duplicate(*curve);

  Zel_SmartPtr<Zel_NurbsCurve> part =
      ToNurbsCurve(RefitCurvePart(curve->GetDegree(), knots, range, PointsOf(*curve), CollapsedRange::KeepOneSpan));
  // ToNurbsCurve passes on only degree, knots and points, so the dimension is carried over here.
  if (part) part->SetDimension(curve->GetDimension());
  return part;
}

bool HaveSameKnotStructure(const Zel_NurbsCurve& a, const Zel_NurbsCurve& b) {
  const bspline::DistinctKnots& a_knots = a.GetKnots().Distinct();
  const bspline::DistinctKnots& b_knots = b.GetKnots().Distinct();
  const auto same = [](double first, double second) { return std::abs(first - second) <= kSameKnot; };
  // Multiplicities must match exactly, values only within 1e-5: 0.5 and 0.500004 agree, 0.5 and
  // 0.50002 do not.
  return a.GetDegree() == b.GetDegree() && a_knots.multiplicities == b_knots.multiplicities &&
         std::ranges::equal(a_knots.values, b_knots.values, same);
}

void MakeNurbsCurvesCompatible(Zel_SmartPtr<Zel_NurbsCurve>& a, Zel_SmartPtr<Zel_NurbsCurve>& b) {
  // Both pointers are dereferenced here, so neither may be null.
  if (!HaveSameKnotStructure(*a, *b)) MakeCurvesCompatibleInIrit(a, b);
}

}  // namespace ostrel
