// Lines, polylines and the lesser B-spline kinds rewritten, exactly, with explicit knots and weights.
// Each gives a new record, or null when the number of control points does not suit the kind and the degree.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "nurbs/interpolation/collocation.h"
#include "records/surfaces.h"

namespace ostrel {

// Knots 0 and 1.
Ref<st_b_spline_curve> st_line_to_bspline(const st_line& line);
Ref<st_b_spline_curve> StraightBspline(const Zel_Point3D& start, const Zel_Point3D& end);
// Whether the curve is one that StraightBspline made, whose form says that it is a line.
bool IsStraightBspline(const st_b_spline_curve& bspline);
// Knots 0, 1, 2 and so on. Null for fewer than two points.
Ref<st_b_spline_curve> st_polyline_to_bspline(const st_polyline& polyline);

// These take the source's header and its closed and self-intersect flags.
Ref<st_b_spline_curve> st_uniform_curve_to_bspline(const st_b_spline_curve& source);
Ref<st_b_spline_curve> st_quasi_uniform_curve_to_bspline(const st_b_spline_curve& source);
Ref<st_b_spline_curve> st_bezier_curve_to_bspline(const st_b_spline_curve& source);
Ref<st_b_spline_curve> st_bspline_curve_with_knots_to_bspline(const st_b_spline_curve& source);
Ref<st_b_spline_curve> st_rational_bspline_curve_to_bspline(const st_b_spline_curve& source);

Ref<st_b_spline_surface> st_uniform_surface_to_bspline(const st_b_spline_surface& source);
Ref<st_b_spline_surface> st_quasi_uniform_surface_to_bspline(const st_b_spline_surface& source);
Ref<st_b_spline_surface> st_bezier_surface_to_bspline(const st_b_spline_surface& source);
Ref<st_b_spline_surface> st_bspline_surface_with_knots_to_bspline(const st_b_spline_surface& source);
Ref<st_b_spline_surface> st_rational_bspline_surface_to_bspline(const st_b_spline_surface& source);

// The record of an interpolation, with every weight 1; null when there is none.
Ref<st_b_spline_curve> st_bspline_from_interpolation(std::optional<InterpolatedCurve> curve);

// One parametric direction of a surface.
struct SurfaceDirection {
  int degree = 0;
  bspline::DistinctKnots knots;
};

// A surface that is neither closed nor self-intersecting. Without weights, each is 1.
Ref<st_b_spline_surface> MakeBsplineSurface(SurfaceDirection u, SurfaceDirection v, PointGrid net,
                                            std::vector<std::vector<double>> weights = {});

// Clamped knots 0 to `span_count` >= 1, with the given multiplicity inside.
bspline::DistinctKnots IntegerKnots(int degree, std::size_t span_count, int inner_multiplicity);

// Whether there is a weight for every control point, and one range of knots that suits their number and the degree.
bool IsWellFormed(const st_b_spline_curve& bspline);

// Whether a grid has that many rows of that many entries, and is not empty.
template <class T>
bool IsRectangle(const std::vector<std::vector<T>>& grid, std::size_t rows, std::size_t columns) {
  return rows > 0 && columns > 0 && grid.size() == rows &&
         std::ranges::all_of(grid, [columns](const auto& row) { return row.size() == columns; });
}

// Whether the net is a rectangle, and there is a weight for each of its points.
inline bool HasWeightedNet(const st_b_spline_surface& surface) {
  return IsRectangle(surface.control_points_list, surface.u_count(), surface.v_count()) &&
         IsRectangle(surface.weights_data, surface.u_count(), surface.v_count());
}

// Whether a weight differs from 1 by more than 1e-10.
bool st_bspline_is_rational(const st_b_spline_curve& bspline);

}  // namespace ostrel
