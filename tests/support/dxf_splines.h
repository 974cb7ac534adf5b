// The curve that a SPLINE entity holds, as the record from which the writer made it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "nurbs/basis.h"
#include "records/curves.h"
#include "support/dxf_reader.h"

namespace ostrel::test {

// In the plane z = 0. A SPLINE without weights gets the weight 1 for each point.
inline st_b_spline_curve SplineOf(const DxfRecord& entity) {
  st_b_spline_curve spline;
  spline.degree = entity.Int(71);
  auto [values, multiplicities] = bspline::GatherKnots(entity.Reals(40));
  spline.knots = std::move(values);
  spline.knot_multiplicities = std::move(multiplicities);
  const std::vector<double> xs = entity.Reals(10), ys = entity.Reals(20);
  for (std::size_t i = 0; i < xs.size(); ++i) spline.control_points_list.emplace_back(xs[i], ys.at(i), 0);
  spline.weights_data = entity.Has(41) ? entity.Reals(41) : std::vector<double>(xs.size(), 1.0);
  return spline;
}

}  // namespace ostrel::test
