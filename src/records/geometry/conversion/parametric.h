// Parametric curves and surfaces, which are chains and grids of power-basis polynomials, to and from Bezier form.
// A conversion gives null when there is no piece, or the highest degree is 0 or above bspline::kMaxDegree.
#pragma once

#include <optional>
#include <vector>

#include "records/surfaces.h"

namespace ostrel {

// A piece at a parameter measured from its own start.
Zel_Point3D st_evaluate_parametric_piece(const st_parametric_curve_piece& piece, double local_parameter);
std::optional<Zel_Point3D> st_parametric_curve_start_point(const st_parametric_curve& curve);
std::optional<Zel_Point3D> st_parametric_curve_end_point(const st_parametric_curve& curve);

// Over what the polynomial of a piece runs.
enum class PieceRange { AsStored, Unit };

// The exact quasi-uniform curve, one Bezier piece for each piece, all raised to the highest degree.
Ref<st_b_spline_curve> st_parametric_curve_to_bezier_polygon(const st_parametric_curve& curve, PieceRange range);
inline Ref<st_b_spline_curve> st_parametric_curve_to_bezier_polygon_default(const st_parametric_curve& curve) {
  return st_parametric_curve_to_bezier_polygon(curve, PieceRange::AsStored);
}

// The same as a rational B-spline with the knots 0, 1, 2 and so on.
Ref<st_b_spline_curve> st_parametric_curve_to_bspline(const st_parametric_curve& curve, PieceRange range);
inline Ref<st_b_spline_curve> st_parametric_curve_to_bspline_default(const st_parametric_curve& curve) {
  return st_parametric_curve_to_bspline(curve, PieceRange::AsStored);
}

// A B-spline with a continuous second derivative, whose knots are the ends of the pieces. Straight pieces are converted
// exactly instead, which keeps their corners. Null for more than 4000 pieces.
Ref<st_b_spline_curve> st_parametric_curve_to_bspline_interpolated(const st_parametric_curve& curve);

// The Bezier curves of which a quasi-uniform curve is a chain.
std::vector<Ref<st_b_spline_curve>> st_split_quasi_uniform_curve(const st_b_spline_curve& curve);
// A piece over [0, 1].
st_parametric_curve_piece st_bezier_to_power_basis(const st_b_spline_curve& bezier);
// Gives the target the pieces of a quasi-uniform curve, piece k over [k, k + 1].
void st_rebuild_parametric_curve_segments(const st_b_spline_curve& quasi_uniform, st_parametric_curve& target);

// The exact B-spline surface with knots, and its rational form. Both take the source's header.
Ref<st_b_spline_surface> st_parametric_surface_to_bspline(const st_parametric_surface& surface);
Ref<st_b_spline_surface> st_parametric_surface_to_rational_bspline(const st_parametric_surface& surface);

// Fills the surface's knots from its patches, unless it has them.
void st_parametric_surface_fill_knots(st_parametric_surface& surface);

}  // namespace ostrel
