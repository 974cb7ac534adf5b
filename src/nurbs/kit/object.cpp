// The way of knots, weights and points into the kit's objects and out again.
#include "nurbs/kit/object.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "nurbs/my_nurbs/checks.h"

namespace ostrel {
namespace {

// Prepares knots, weights and matrices for the NURBS routines and turns stored points back into
// Cartesian points and weights. Knots are checked for fit and then snapped; weights are rescaled
// by a common factor only when one of them is out of range.
constexpr double kWeightFloor = 1e-7;

}  // namespace

std::optional<MyNurbsMatrix> ToNurbsMatrix(const KitTransform& transform, MyNurbsWorkArea& work) {
  MyNurbsMatrix matrix;
  // The matrix gets its storage from `work`, so the caller must keep that alive as long as the
  // matrix.
  if (Failed(my_N_mat_alloc(matrix, {4, 4}, work))) return std::nullopt;
  for (int row = 0; row < 4; ++row) std::ranges::copy(transform[row], &matrix.At(row, 0));
  return matrix;
}

std::optional<MyNurbsKnots> KitKnots(const bspline::DistinctKnots& knots, int degree, std::size_t point_count) {
  auto flat = bspline::FittingKnots(knots, degree, point_count);
  if (!flat) return std::nullopt;
  MyNurbsKnots snapped{degree, std::move(*flat)};
  my_N_snap_knots(snapped, my_N_knot_resolution(snapped));
  return snapped;
}

KitArray<double> KitWeights(std::span<const double> weights, std::size_t point_count) {
  if (weights.empty()) return KitArray<double>(point_count, 1.0);
  KitArray<double> scaled(weights.begin(), weights.end());
  if (std::ranges::all_of(weights, IsAdmissibleWeight)) return scaled;
  const auto [lowest, highest] = std::ranges::minmax(weights);
  // With a zero or with mixed signs no common factor can help, so the weights go back as they
  // came.
  if (!(lowest > 0.0 || highest < 0.0)) return scaled;
  // This puts the geometric mean of the extremes in the middle of the range.
  const double mean = std::copysign(std::sqrt(std::abs(lowest)) * std::sqrt(std::abs(highest)), lowest);
  // Extremes 1 and 100 have the mean 10 and end at 0.1 and 10 times the middle of the range. The
  // mean of negative weights is negative, so they become positive.
  for (double& weight : scaled) weight = weight / mean * std::sqrt(kMyNurbsMinWeight * kMyNurbsMaxWeight);
  return scaled;
}

double SnapToKnot(const MyNurbsKnots& knots, double t) {
  const int span = bspline::FindSpan(knots, t);
  const double resolution = my_N_knot_resolution(knots);
  // Only the two knots that bound the span of t are tried; the lower one wins if both are near.
  for (const double knot : {knots.values[span], knots.values[span + 1]}) {
    if (std::abs(knot - t) < resolution) return knot;
  }
  return t;
}

void ReadStoredPoints(std::span<const MyNurbsPoint> stored, KitArray<Zel_Point3D>& points, KitArray<double>& weights) {
  points.reserve(stored.size());
  for (const MyNurbsPoint& point : stored) {
    points.push_back(my_N_to_cartesian(point));
    if (point.HasWeight()) weights.push_back(point.w);
  }
}

std::vector<double> UsableWeights(std::span<const double> weights, std::size_t point_count) {
  std::vector<double> usable(point_count, 1.0);
  for (std::size_t i = 0; i < std::min(weights.size(), point_count); ++i) {
    // The magnitude counts, so -0.5 is kept while 1e-8 becomes 1.
    if (std::abs(weights[i]) >= kWeightFloor) usable[i] = weights[i];
  }
  return usable;
}

}  // namespace ostrel
