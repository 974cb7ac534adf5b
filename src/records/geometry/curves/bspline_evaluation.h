// Points and derivatives of B-spline curve records, and the parameter of a point on one.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "nurbs/evaluate.h"
#include "records/curves.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {

struct CurvePointAndDerivative {
  Zel_Point3D point;
  Zel_Vector3D derivative;
};

// The knots of a B-spline with knots, each as often as it comes; nothing when they do not fit its points.
std::optional<std::vector<double>> st_bspline_flat_knots(const st_b_spline_curve& curve);

// The domain of a B-spline with knots, from knot p to knot n of the flat knots (p the degree, n the number of control
// points), where all the basis functions of a span are there. It is narrower than the range of the knots where an end
// is not clamped, whatever the multiplicity of the end knots. Nothing when the knots do not fit the points.
std::optional<ParameterRange> st_bspline_domain(const st_b_spline_curve& curve);

// Evaluates a B-spline with knots at many parameters, without allocating. The curve must outlive it, unchanged.
//
// The parameter is held to the domain, and the curve ends there as the span inside it does: beyond an end that is not
// clamped there is no curve. On the seam of a closed curve of that sort, near its first or last knot, the result is the
// mean of both sides.
// Every evaluation fails when the degree, the knots, the points and the weights do not fit together, or when they do
// not hold numbers as `st_bspline_holds_numbers` asks, a weight of 0 or below among them.
class BsplineEvaluator {
 public:
  explicit BsplineEvaluator(const st_b_spline_curve& curve);

  bool CanEvaluate() const { return !knots_.empty(); }
  // Meaningful only when it can evaluate.
  const ParameterRange& Domain() const { return domain_; }

  std::optional<Zel_Point3D> operator()(double t) const;
  std::optional<CurvePointAndDerivative> WithDerivative(double t) const;

 private:
  std::optional<CurvePointAndDerivative> Evaluate(double t, int order) const;
  std::optional<CurvePointAndDerivative> EvaluateOffSeam(double t, int order) const;
  bool IsOnOpenSeam(double t) const;
  bspline::Homogeneous WeightedPoint(int index) const;

  const st_b_spline_curve* curve_;
  // The flat knots; empty for a curve that cannot be evaluated.
  std::vector<double> knots_;
  ParameterRange domain_;
};

// A single evaluation. For more than a few, make a BsplineEvaluator.
std::optional<CurvePointAndDerivative> st_evaluate_bspline_curve(const st_b_spline_curve& curve, double t);

// The points at those of the parameters at which `point_at`, an evaluator, succeeds.
template <class Evaluator>
std::vector<Zel_Point3D> st_bspline_sample_points(const Evaluator& point_at, std::span<const double> parameters) {
  std::vector<Zel_Point3D> points;
  points.reserve(parameters.size());
  for (const double t : parameters) {
    if (const auto point = point_at(t)) points.push_back(*point);
  }
  return points;
}

struct CurveProjection {
  double parameter = 0.0;
  bool converged = true;  // When false, the parameter is the last one tried.
};

// Newton's method from the knot that belongs to the nearest control point. The parameter lies within the domain.
CurveProjection st_project_point_on_bspline_curve(const Zel_Point3D& point, const st_b_spline_curve& curve);

// The basis function `index` of an order (degree + 1) over flat knots, with every span closed at both ends: on a knot
// both neighbouring spans count. The span that ends at knot `last_knot` reaches 1e-10 further.
double st_bspline_basis(std::size_t index, std::size_t order, double t, std::span<const double> knots,
                        std::size_t last_knot);

}  // namespace ostrel
