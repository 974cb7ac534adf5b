// B-spline records to and from plain data.
#include "records/bridges/spline_records.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ostrel {
namespace {

// Moves B-spline curves and surfaces between records and plain data by copying or moving field by
// field. The difference lies in surfaces, where a record keeps points and weights as nested rows
// while the plain form keeps one flat array, row after row, with v_count entries to a row.
// AppendRows flattens the rows and reports whether they were even, and ToRows cuts the flat array
// up again. Degrees, knots and multiplicities pass through unchecked.
template <typename T>
bool AppendRows(const std::vector<std::vector<T>>& rows, std::size_t row_length, std::vector<T>& all) {
  for (const std::vector<T>& row : rows) all.insert(all.end(), row.begin(), row.end());
  return std::ranges::all_of(rows, [&](const std::vector<T>& row) { return row.size() == row_length; });
}

// The size of `all` must be a multiple of `row_length`, because the loop ends only on landing
// exactly at the end. Six points with a row length of 3 give two rows of three.
template <typename T>
std::vector<std::vector<T>> ToRows(const std::vector<T>& all, std::size_t row_length) {
  std::vector<std::vector<T>> rows;
  const auto step = static_cast<std::ptrdiff_t>(row_length);
  for (auto row = all.begin(); row != all.end(); row += step) rows.emplace_back(row, row + step);
  return rows;
}

}  // namespace

bspline::CurveData ToSplineData(const st_b_spline_curve& curve) {
  return {curve.degree, {curve.knots, curve.knot_multiplicities}, curve.control_points_list, curve.weights_data};
}

bspline::SurfaceData ToSplineData(const st_b_spline_surface& surface) {
  bspline::SurfaceData data{.u_degree = surface.u_degree,
                            .v_degree = surface.v_degree,
                            .u_knots = {surface.u_knots, surface.u_multiplicities},
                            .v_knots = {surface.v_knots, surface.v_multiplicities},
                            .u_count = surface.u_count(),
                            .v_count = surface.v_count()};
  // Uneven points skip the weights altogether. Either failure empties only the points, so callers
  // must look there, as the counts and knots stay filled.
  if (!AppendRows(surface.control_points_list, data.v_count, data.points) ||
      !AppendRows(surface.weights_data, data.v_count, data.weights)) {
    data.points.clear();
  }
  return data;
}

Ref<st_b_spline_curve> ToSplineRecord(bspline::CurveData data) {
  Ref<st_b_spline_curve> curve = st_new_rational_b_spline_curve_with_knots();
  curve->degree = data.degree;
  curve->knots = std::move(data.knots.values);
  curve->knot_multiplicities = std::move(data.knots.multiplicities);
  curve->control_points_list = std::move(data.points);
  curve->weights_data = std::move(data.weights);
  return curve;
}

Ref<st_b_spline_surface> ToSplineRecord(bspline::SurfaceData data) {
  Ref<st_b_spline_surface> surface = st_new_rational_b_spline_surface_with_knots();
  surface->u_degree = data.u_degree;
  surface->v_degree = data.v_degree;
  surface->u_knots = std::move(data.u_knots.values);
  surface->v_knots = std::move(data.v_knots.values);
  surface->u_multiplicities = std::move(data.u_knots.multiplicities);
  surface->v_multiplicities = std::move(data.v_knots.multiplicities);
  surface->control_points_list = ToRows(data.points, data.v_count);
  surface->weights_data = ToRows(data.weights, data.v_count);
  return surface;
}

}  // namespace ostrel
