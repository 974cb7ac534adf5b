// Removal of short end spans. The start is dealt with as the end of the reversed curve.
#include "records/bridges/short_spans.h"

#include <cmath>
#include <cstddef>

#include "nurbs/spline_data.h"
#include "records/geometry/curves/reversal.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {
namespace {

// The end point moves onto the last control point that stays, and takes the weight that it finds there.
void RemoveLastSpan(st_b_spline_curve& curve) {
  const auto dropped = static_cast<std::size_t>(curve.knot_multiplicities.end()[-2]);
  std::vector<Zel_Point3D>& points = curve.control_points_list;
  if (dropped >= points.size()) return;
  curve.knots.erase(curve.knots.end() - 2);
  curve.knot_multiplicities.erase(curve.knot_multiplicities.end() - 2);
  points[points.size() - dropped - 1] = points.back();
  points.resize(points.size() - dropped);
  if (curve.weights_data.size() > points.size()) curve.weights_data.resize(points.size());
}

}  // namespace

void RemoveShortEndKnotSpans(st_b_spline_curve& curve, double tolerance) {
  const std::vector<double>& knots = curve.knots;
  if (knots.size() <= 2 ||
      !bspline::FittingKnots({knots, curve.knot_multiplicities}, curve.degree, curve.control_points_list.size())) {
    return;
  }
  const ParameterRange range{knots.front(), knots.back()};
  if (std::abs(knots[1] - knots[0]) < tolerance) {
    st_reverse_rational_bspline_with_knots(curve);
    RemoveLastSpan(curve);
    st_reverse_rational_bspline_with_knots(curve);
  }
  if (knots.size() > 2 && std::abs(knots.back() - knots.end()[-2]) < tolerance) RemoveLastSpan(curve);
  st_reparameterize_curve(curve, ParameterRange{knots.front(), knots.back()}, range);
}

}  // namespace ostrel
