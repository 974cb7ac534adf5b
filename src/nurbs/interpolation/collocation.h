// Global B-spline interpolation: the control points of the curve or surface that passes through given samples.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "nurbs/interpolation/plan.h"
#include "util/geometry.h"

namespace ostrel {

// The values of a plan's basis functions at its parameters, factorised once for any number of solutions.
//
// Only degree + 1 neighbouring entries of a row are not zero, and the matrix is totally positive, so Gaussian
// elimination needs no pivoting and fills nothing in (de Boor and Pinkus, 1977). Factorising costs O(n p^2) and a
// solution O(n p), for n samples of degree p.
class CollocationMatrix {
 public:
  // The control points for one sample at each parameter. Nothing when their number is wrong or a result is not finite.
  std::optional<std::vector<Zel_Point3D>> Solve(std::vector<Zel_Point3D> samples) const;

 private:
  friend std::optional<CollocationMatrix> BuildCollocationMatrix(const InterpolationPlan& plan);

  CollocationMatrix() = default;

  double& At(std::size_t row, std::size_t column) { return band_[row * width_ + column - first_column_[row]]; }
  double At(std::size_t row, std::size_t column) const { return band_[row * width_ + column - first_column_[row]]; }
  std::size_t EndColumn(std::size_t row) const { return first_column_[row] + width_; }
  bool Factorise();

  std::size_t width_ = 0;
  std::vector<std::size_t> first_column_;
  std::vector<double> band_;
};

// Nothing when the parameters and knots do not fit together, or the matrix is singular.
std::optional<CollocationMatrix> BuildCollocationMatrix(const InterpolationPlan& plan);

// The curve's points at `parameters`, from point_at(double), which gives a point or an optional one.
// Nothing when one evaluation fails.
template <typename PointAt>
std::optional<std::vector<Zel_Point3D>> SampleAtParameters(std::span<const double> parameters,
                                                           const PointAt& point_at) {
  std::vector<Zel_Point3D> samples;
  samples.reserve(parameters.size());
  for (const double parameter : parameters) {
    const std::optional<Zel_Point3D> sample = point_at(parameter);
    if (!sample) return std::nullopt;
    samples.push_back(*sample);
  }
  return samples;
}

// A clamped B-spline curve without weights.
struct InterpolatedCurve {
  int degree = 0;
  bspline::DistinctKnots knots;
  std::vector<Zel_Point3D> control_points;
};

// The curve that passes through samples[i] at plan.parameters[i].
std::optional<InterpolatedCurve> InterpolateSamples(const InterpolationPlan& plan, std::vector<Zel_Point3D> samples);

// Rows along u of points along v.
using PointGrid = std::vector<std::vector<Zel_Point3D>>;

// The control net of the surface that passes through samples[i][j] at parameter i of `u_plan` and j of `v_plan`.
std::optional<PointGrid> InterpolateGrid(const InterpolationPlan& u_plan, const InterpolationPlan& v_plan,
                                         PointGrid samples);

}  // namespace ostrel
