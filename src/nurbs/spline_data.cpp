// Checks that the arrays of a B-spline fit together.
#include "nurbs/spline_data.h"

#include <cstdint>

namespace ostrel::bspline {

// Checks that knots, points and weights agree in number before a spline is used. FittingKnots also
// bounds the degree and asks for at least degree + 1 points, so a cubic needs four points and
// eight flat knots.
std::optional<std::vector<double>> FittingKnots(const DistinctKnots& knots, int degree, std::size_t point_count) {
  if (degree < 0 || degree > kMaxDegree) return std::nullopt;
  const auto order = static_cast<std::size_t>(degree) + 1;
  if (point_count < order) return std::nullopt;
  return FlattenKnots(knots.values, knots.multiplicities, point_count + order);
}

bool HasWholeNet(const CurveData& curve) {
  return !curve.points.empty() && (curve.weights.empty() || curve.weights.size() == curve.points.size());
}

bool HasWholeNet(const SurfaceData& surface) {
  const std::size_t count = surface.points.size();
  // Testing each count against the total first keeps out huge counts whose product would wrap
  // round to it.
  return count > 0 && surface.u_count <= count && surface.v_count <= count &&
         std::uint64_t{surface.u_count} * surface.v_count == count &&
         (surface.weights.empty() || surface.weights.size() == count);
}

}  // namespace ostrel::bspline
