// The transformation of each kind of surface.

#include <algorithm>

#include "records/bridges/bicubic_grid.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/faces/boundaries.h"
#include "records/transform/by_kind.h"

namespace ostrel {
namespace {

// Moves surfaces of many kinds in place. Elementary surfaces share one step for anchor and
// position and then scale their radii; swept, trimmed, bounded and offset surfaces hand their
// curves or basis surfaces to TransformPart, which picks the function by record type. Lengths are
// multiplied by ScaleOf, while directions are only turned. A parametric surface is rewritten
// through the corner nodes of its patches, and a false result tells the caller that this route did
// not succeed.
void MovePosition(const st_transformation& placement, st_elementary_surface& surface, TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  st_transform_axis2_placement_3d(placement, surface.position, mode);
}

// NodeAt reads a full square of kCubicTerms by kCubicTerms coefficients without checking, so both
// the number of rows and the length of each row have to match here.
bool IsBicubic(const st_parametric_surface_patch& patch) {
  return patch.coefficients.size() == kCubicTerms &&
         std::ranges::all_of(patch.coefficients, [](const auto& row) { return row.size() == kCubicTerms; });
}

// CornerNodes indexes the patches as a full rectangle, so empty rows and rows of unequal length
// are refused, as are surfaces marked kTransposedPatches. The test for an empty surface comes
// first because front() below needs a row.
bool IsBicubicGrid(const st_parametric_surface& surface) {
  if (surface.patches.empty() || surface.header.second_id == st_parametric_surface::kTransposedPatches) return false;
  return std::ranges::all_of(surface.patches, [&](const auto& row) {
    return !row.empty() && row.size() == surface.patches.front().size() && std::ranges::all_of(row, IsBicubic);
  });
}

// The value and the derivatives of a bicubic patch, at an offset from its first corner.
HermiteNode NodeAt(const st_parametric_surface_patch& patch, double u, double v) {
  // The row of a coefficient is its power of u and the column its power of v. The slopes are the
  // derivatives of those powers: at u = 2 the powers are 1, 2, 4, 8 and the slopes 0, 1, 4, 12.
  const double u_power[] = {1.0, u, u * u, u * u * u};
  const double v_power[] = {1.0, v, v * v, v * v * v};
  const double u_slope[] = {0.0, 1.0, 2 * u, 3 * u * u};
  const double v_slope[] = {0.0, 1.0, 2 * v, 3 * v * v};
  HermiteNode node;
  for (std::size_t r = 0; r < kCubicTerms; ++r) {
    for (std::size_t s = 0; s < kCubicTerms; ++s) {
      const Zel_Vector3D& term = patch.coefficients[r][s];
      // At offset (0, 0) only the lowest terms survive: the point is coefficient [0][0], du is
      // [1][0], dv is [0][1] and twist, the mixed derivative, is [1][1].
      node.point += u_power[r] * v_power[s] * term;
      node.du += u_slope[r] * v_power[s] * term;
      node.dv += u_power[r] * v_slope[s] * term;
      node.twist += u_slope[r] * v_slope[s] * term;
    }
  }
  return node;
}

// A node is the first corner of its patch; those of the last row and column are far corners of the patch before.
HermiteGrid CornerNodes(const st_parametric_surface& surface) {
  const std::size_t rows = surface.patches.size();
  const std::size_t columns = surface.patches.front().size();
  HermiteGrid grid{.u = surface.u_knots, .v = surface.v_knots};
  // There is one more node than patches each way: 2 rows of 3 patches give 3 by 4, so 12 nodes,
  // stored row by row with v running fastest.
  for (std::size_t i = 0; i <= rows; ++i) {
    for (std::size_t j = 0; j <= columns; ++j) {
      // The clamp makes the last node of a row or column reuse the last patch, evaluated at its
      // far side. Offsets count from the start of the patch, so a patch from u 2 to 5 is evaluated
      // at 3 and not at 5.
      const st_parametric_surface_patch& patch = surface.patches[std::min(i, rows - 1)][std::min(j, columns - 1)];
      grid.nodes.push_back(NodeAt(patch, i == rows ? patch.u_end - patch.u_start : 0.0,
                                  j == columns ? patch.v_end - patch.v_start : 0.0));
    }
  }
  return grid;
}

}  // namespace

void st_transform_plane(const st_transformation& placement, st_plane& plane, TransformMode mode) {
  MovePosition(placement, plane, mode);
}

void st_transform_cylindrical_surface(const st_transformation& placement, st_cylindrical_surface& cylinder,
                                      TransformMode mode) {
  MovePosition(placement, cylinder, mode);
  cylinder.radius *= ScaleOf(placement);
}

// The mode is ignored: position and anchor go Forward even when the caller asks for an inverse.
// Only the radius takes the scale.
void st_transform_conical_surface(const st_transformation& placement, st_conical_surface& cone, TransformMode) {
  MovePosition(placement, cone, TransformMode::Forward);
  cone.radius *= ScaleOf(placement);
}

void st_transform_spherical_surface(const st_transformation& placement, st_spherical_surface& sphere,
                                    TransformMode mode) {
  MovePosition(placement, sphere, mode);
  sphere.radius *= ScaleOf(placement);
}

void st_transform_toroidal_surface(const st_transformation& placement, st_toroidal_surface& torus, TransformMode mode) {
  MovePosition(placement, torus, mode);
  torus.major_radius *= ScaleOf(placement);
  // Both radii take the same factor, so the proportions of the torus stay: 10 and 2 become 30 and
  // 6 under scale 3.
  torus.minor_radius *= ScaleOf(placement);
}

void st_transform_surface_of_linear_extrusion(const st_transformation& placement,
                                              st_surface_of_linear_extrusion& surface, TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  TransformPart(placement, surface.swept_curve.get(), mode);
  // The extrusion axis is a vector with a magnitude, so its length is scaled along with the swept
  // curve.
  TransformVector(placement, surface.extrusion_axis, mode);
}

void st_transform_surface_of_revolution(const st_transformation& placement, st_surface_of_revolution& surface,
                                        TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  TransformPart(placement, surface.swept_curve.get(), mode);
  st_transform_cartesian_point(placement, surface.axis_position.location, mode);
  // The axis is a pure direction and is turned without scaling; only its location takes the full
  // map.
  st_transform_direction(placement, surface.axis_position.axis, mode);
}

void st_transform_ruled_surface(const st_transformation& placement, st_ruled_surface& surface, TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  for (const Ref<st_curve_select>& rail : surface.rails) TransformPart(placement, rail.get(), mode);
}

void st_transform_rectangular_trimmed_surface(const st_transformation& placement,
                                              st_rectangular_trimmed_surface& surface, TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  TransformPart(placement, surface.basis_surface.get(), mode);
}

// A boundary in model space shares its curves with the surface, so moving it moves them.
void st_transform_curve_bounded_surface(const st_transformation& placement, st_curve_bounded_surface& surface,
                                        TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  TransformPart(placement, surface.basis_surface.get(), mode);
  // The raw pointer is used within the same expression as the getter's result, so the boundary is
  // still held while it moves.
  TransformPart(placement, st_get_outer_boundary_3d(surface).get(), mode);
  const int inner_count = st_count_inner_boundaries(surface);
  for (int i = 0; i < inner_count; ++i) TransformPart(placement, st_get_inner_boundary_3d(surface, i).get(), mode);
}

void st_transform_bspline_surface(const st_transformation& placement, st_b_spline_surface& surface,
                                  TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  // A specific record that TransformPart can handle moves its own control points. Going on to the
  // loop after that would treat one surface twice.
  if (TransformPart(placement, surface.specific.get(), mode)) return;
  for (std::vector<Zel_Point3D>& row : surface.control_points_list) st_transform_coordinates(placement, row, mode);
}

void st_transform_offset_surface(const st_transformation& placement, st_offset_surface& surface, TransformMode mode) {
  st_transform_header_anchor(placement, surface, mode);
  // The distance scales with the basis surface, so the offset keeps its proportion: 3 becomes 6
  // under scale 2. The direction is only turned.
  surface.distance *= ScaleOf(placement);
  st_transform_direction(placement, surface.direction, mode);
  TransformPart(placement, surface.basis_surface.get(), mode);
}

// Moves a bicubic grid without leaving the parametric form. Corner values and derivatives are read
// off the patches, mapped, and turned back into patches by BuildBicubicGridSurface. A surface that
// is not such a grid is left untouched and reported with false, which makes
// st_transform_surface_select try a B-spline surface instead.
bool st_transform_parametric_surface(const st_transformation& placement, st_parametric_surface& surface,
                                     TransformMode mode) {
  if (!IsBicubicGrid(surface)) return false;
  // The knots have to be filled before CornerNodes takes them into the grid.
  st_parametric_surface_fill_knots(surface);
  HermiteGrid grid = CornerNodes(surface);
  for (HermiteNode& node : grid.nodes) {
    st_transform_cartesian_point(placement, node.point, mode);
    for (Zel_Vector3D* derivative : {&node.du, &node.dv, &node.twist}) {
      // Derivatives are differences of points, so the origin must not be added to them: they are
      // turned and then scaled. As the knots stay, a surface twice as large has derivatives twice
      // as long.
      st_transform_direction(placement, *derivative, mode);
      *derivative *= ScaleOf(placement);
    }
  }
  return BuildBicubicGridSurface(grid, surface);
}

// Unlike a curve replica, this one does not push the placement into its parent. The transformation
// held so far is worked into the parent surface, and the placement then takes its place in the
// replica. The order matters, because the last line overwrites what the line before it needs.
void st_transform_surface_replica(const st_transformation& placement, st_surface_replica& replica, TransformMode mode) {
  st_transform_header_anchor(placement, replica, mode);
  TransformPart(replica.transformation, replica.parent_surface.get(), mode);
  replica.transformation = placement;
}

void st_transform_super_surface(const st_transformation& placement, st_super_surface& surface, TransformMode mode) {
  TransformPart(placement, surface.exact_surface.get(), mode);
  // When both references name one record, the second move is skipped; otherwise that surface would
  // be mapped twice.
  if (surface.b_spline_surface != surface.exact_surface) TransformPart(placement, surface.b_spline_surface.get(), mode);
}

}  // namespace ostrel
