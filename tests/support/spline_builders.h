// Rational B-spline records with knots for the tests of the writer, and the size by which they are measured.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "nurbs/basis.h"
#include "records/curves.h"

namespace ostrel::test {

// The degree is what the knots and the points leave; without weights, each is 1.
inline Ref<st_b_spline_curve> WithKnots(const std::vector<double>& flat_knots, std::vector<Zel_Point3D> points,
                                        std::vector<double> weights = {}) {
  Ref<st_b_spline_curve> spline = st_new_rational_b_spline_curve_with_knots();
  spline->degree = static_cast<int>(flat_knots.size() - points.size()) - 1;
  auto [values, multiplicities] = bspline::GatherKnots(flat_knots);
  spline->knots = std::move(values);
  spline->knot_multiplicities = std::move(multiplicities);
  if (weights.empty()) weights.assign(points.size(), 1.0);
  spline->control_points_list = std::move(points);
  spline->weights_data = std::move(weights);
  return spline;
}

// The diagonal of the box around the control points.
inline double ControlBoxDiagonal(const st_b_spline_curve& spline) {
  Zel_Point3D low = spline.control_points_list.front(), high = low;
  for (const Zel_Point3D& point : spline.control_points_list) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
  }
  return Distance(low, high);
}

}  // namespace ostrel::test
