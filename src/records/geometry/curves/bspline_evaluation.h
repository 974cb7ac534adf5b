// Points and derivatives of B-spline curve records, and the parameter of a point on one.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "nurbs/evaluate.h"
#include "records/curves.h"

namespace ostrel {

struct CurvePointAndDerivative {
  Zel_Point3D point;
  Zel_Vector3D derivative;
};

// Evaluates a B-spline with knots at many parameters, without allocating. The curve must outlive it, unchanged.
//
// The parameter is held to the range of the knots. Where an end is not clamped that range is wider than the domain:
// there the basis functions that exist are normalised, and at the very end, where all vanish, evaluation fails. On the
// seam of a closed curve of that sort the result is the mean of both sides.
// Every evaluation fails when the degree, the knots, the points and the weights do not fit together, or when they do
// not hold numbers as `st_bspline_holds_numbers` asks, a weight of 0 or below among them.
class BsplineEvaluator {
 public:
  explicit BsplineEvaluator(const st_b_spline_curve& curve);

  bool CanEvaluate() const { return !knots_.empty(); }

  std::optional<Zel_Point3D> operator()(double t) const;
  std::optional<CurvePointAndDerivative> WithDerivative(double t) const;

 private:
  std::optional<CurvePointAndDerivative> Evaluate(double t, int order) const;
  std::optional<CurvePointAndDerivative> EvaluateOffSeam(double t, int order) const;
  bool IsOnOpenSeam(double t) const;
  bspline::Homogeneous PaddedPoint(int index) const;

  const st_b_spline_curve* curve_;
  // The flat knots with both ends padded to full multiplicity; empty for a curve that cannot be evaluated.
  std::vector<double> knots_;
  int leading_padding_ = 0;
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

// Newton's method from the knot that belongs to the nearest control point. The parameter lies within the knots.
CurveProjection st_project_point_on_bspline_curve(const Zel_Point3D& point, const st_b_spline_curve& curve);

// The basis function `index` of an order (degree + 1) over flat knots, with every span closed at both ends: on a knot
// both neighbouring spans count. The span that ends at knot `last_knot` reaches 1e-10 further.
double st_bspline_basis(std::size_t index, std::size_t order, double t, std::span<const double> knots,
                        std::size_t last_knot);

}  // namespace ostrel
