// B-spline surfaces with very many knots along a direction in which they are all but straight.
#include "records/geometry/surfaces/dense.h"

#include <cstddef>

#include "records/bridges/kit_surfaces.h"
#include "records/geometry/conversion/bspline_forms.h"

namespace ostrel {
namespace {

// Replaces a surface that has at least 1001 u knots and nearly straight rows of control points by
// one that is linear in u. The straightness test and the knot count decide whether
// st_simplify_dense_bspline_surface builds anything; st_simplify_and_restrict_bspline_surface
// turns its null into a copy, and otherwise tries to cut the result to the box.
constexpr std::size_t kDenseKnotCount = 1001;
constexpr double kSmallestCosine = 0.9;
// Surfaces of this form are never simplified.
constexpr int32_t kKeptSurfaceForm = 11;

}  // namespace

bool st_bspline_rows_straight(const st_b_spline_surface& surface) {
  const auto& rows = surface.control_points_list;
  // The loop below reads points only when there are three rows or more; fewer always count as
  // straight.
  if (rows.size() >= 3 && !IsRectangle(rows, surface.u_count(), surface.v_count())) return false;
  for (std::size_t i = 2; i < rows.size(); ++i) {
    const Zel_Point3D& from = rows[i - 2][0];
    // Both directions start from the same point. The points (0, 0), (1, 0) and (2, 1) give a
    // cosine of 2 / sqrt(5), about 0.894, and fail.
    if (Normalized(rows[i - 1][0] - from).Dot(Normalized(rows[i][0] - from)) < kSmallestCosine) return false;
  }
  return true;
}

Ref<st_b_spline_surface> st_simplify_dense_bspline_surface(const st_b_spline_surface& surface) {
  if (surface.surface_form == kKeptSurfaceForm || surface.u_knots.size() < kDenseKnotCount ||
      !HasWeightedNet(surface) || !st_bspline_rows_straight(surface)) {
    return nullptr;
  }
  // Degree 1 with two double knots takes exactly two rows, 4 - 1 - 1. Keeping the outer knots
  // leaves the u range as it was, so parameters on the old surface stay within the new one.
  return MakeBsplineSurface({1, {{surface.u_knots.front(), surface.u_knots.back()}, {2, 2}}},
                            {surface.v_degree, {surface.v_knots, surface.v_multiplicities}},
                            {surface.control_points_list.front(), surface.control_points_list.back()},
                            {surface.weights_data.front(), surface.weights_data.back()});
}

Ref<st_b_spline_surface> st_simplify_and_restrict_bspline_surface(const st_b_spline_surface& surface,
                                                                  const std::optional<ParameterBox>& box) {
  Ref<st_b_spline_surface> simplified = st_simplify_dense_bspline_surface(surface);
  if (!simplified) return CopyRecord(surface);
  std::optional<ParameterBox> fitted = box;
  Ref<st_b_spline_surface> restricted = fitted ? RestrictBsplineSurfaceToBox(simplified, *fitted) : nullptr;
  // When the cut fails the whole simplified surface is returned, so the result may reach beyond
  // the box.
  return restricted ? restricted : simplified;
}

}  // namespace ostrel
