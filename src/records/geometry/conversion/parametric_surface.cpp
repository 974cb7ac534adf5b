// Parametric surfaces as piecewise Bezier B-spline surfaces.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "ci/numerics/power_basis.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/parametric.h"

namespace ostrel {
namespace {

using Patch = st_parametric_surface_patch;

// The numbers of coefficients along the first and the second index.
struct PatchOrders {
  std::size_t u = 0;
  std::size_t v = 0;

  // Only ever grows, so covering several patches in turn leaves the largest order in each
  // direction. Rows of unequal length are allowed.
  void Cover(const Patch& patch) {
    u = std::max(u, patch.coefficients.size());
    for (const auto& row : patch.coefficients) v = std::max(v, row.size());
  }
};

bool HasPatchGrid(const st_parametric_surface& surface) {
  // The test for emptiness must come first, since patches[0] is read after it. The code below
  // indexes every row by the length of the first one and relies on this check.
  return !surface.patches.empty() && IsRectangle(surface.patches, surface.patches.size(), surface.patches[0].size());
}

// The breakpoints along u come from the first column of patches, those along v from the first row.
std::array<bspline::DistinctKnots, 2> PatchKnots(const st_parametric_surface& surface, const PatchOrders& orders) {
  const auto& patches = surface.patches;
  const int u_degree = static_cast<int>(orders.u) - 1;
  const int v_degree = static_cast<int>(orders.v) - 1;
  // IntegerKnots supplies the multiplicities and the right number of values; the values themselves
  // are then replaced by the patches' own parameters. An inner multiplicity equal to the degree
  // lets each patch stay a Bezier patch of its own. Three cubic patches have 10 points in a row
  // and so need 14 flat knots: 4 + 3 + 3 + 4.
  bspline::DistinctKnots u = IntegerKnots(u_degree, patches.size(), u_degree);
  bspline::DistinctKnots v = IntegerKnots(v_degree, patches[0].size(), v_degree);
  for (std::size_t i = 0; i < patches.size(); ++i) u.values[i] = patches[i][0].u_start;
  for (std::size_t j = 0; j < patches[0].size(); ++j) v.values[j] = patches[0][j].v_start;
  // The loops fill one value for each patch, its start. The one value left over is the end of the
  // last patch: starts 0, 2, 5 and an end of 9 give 0, 2, 5, 9.
  u.values.back() = patches.back()[0].u_end;
  v.values.back() = patches[0].back().v_end;
  return {std::move(u), std::move(v)};
}

DenseMatrix BezierCoordinates(const Patch& patch, const PatchOrders& orders, int axis) {
  // Sized by the common orders, not by the patch, so that a patch of lower degree comes out with
  // as many points as its neighbours.
  DenseMatrix power(orders.u, orders.v);
  for (std::size_t i = 0; i < patch.coefficients.size(); ++i) {
    for (std::size_t j = 0; j < patch.coefficients[i].size(); ++j) power(i, j) = patch.coefficients[i][j][axis];
  }
  return PowerPatchToBezier(std::move(power), patch.u_end - patch.u_start, patch.v_end - patch.v_start);
}

// Neighbouring patches share a row or a column of points, which the later one writes.
void PlaceInNet(const DenseMatrix& coordinates, int axis, std::size_t patch_row, std::size_t patch_column,
                PointGrid& net) {
  // The stride is one less than the number of rows, which makes the shared row fall on the same
  // place. With 4 rows to a patch, patch row 2 fills net rows 6 to 9, and row 6 is also the last
  // of patch row 1.
  const std::size_t first_row = patch_row * (coordinates.Rows() - 1);
  const std::size_t first_column = patch_column * (coordinates.Columns() - 1);
  for (std::size_t i = 0; i < coordinates.Rows(); ++i) {
    for (std::size_t j = 0; j < coordinates.Columns(); ++j)
      net[first_row + i][first_column + j][axis] = coordinates(i, j);
  }
}

}  // namespace

Ref<st_b_spline_surface> st_parametric_surface_to_bspline(const st_parametric_surface& surface) {
  if (!HasPatchGrid(surface)) return nullptr;
  const auto& patches = surface.patches;
  // The orders are gathered over all patches before any is converted, because the net has a single
  // degree in each direction.
  PatchOrders stored;
  for (const auto& row : patches) {
    for (const Patch& patch : row) stored.Cover(patch);
  }
  // A surface that is constant along either index is refused too, as its degree there would be 0.
  if (std::min(stored.u, stored.v) < 2 || std::max(stored.u, stored.v) > bspline::kMaxDegree + 1) return nullptr;

  const bool transposed = surface.header.second_id == st_parametric_surface::kTransposedPatches;
  // In a transposed surface the first coefficient index runs along v. The stored orders still
  // describe the coefficients as they lie; the swapped ones describe the net and its knots.
  const PatchOrders orders = transposed ? PatchOrders{stored.v, stored.u} : stored;
  // Shared rows and columns are counted once: 2 by 3 bicubic patches need 7 by 10 points.
  PointGrid net(patches.size() * (orders.u - 1) + 1, std::vector<Zel_Point3D>(patches[0].size() * (orders.v - 1) + 1));
  for (std::size_t row = 0; row < patches.size(); ++row) {
    for (std::size_t column = 0; column < patches[row].size(); ++column) {
      for (int axis = 0; axis < 3; ++axis) {
        const DenseMatrix coordinates = BezierCoordinates(patches[row][column], stored, axis);
        // Each patch is converted in its stored layout and turned only afterwards, so that its
        // rows run along u like those of the net.
        PlaceInNet(transposed ? TransposeMatrix(coordinates) : coordinates, axis, row, column, net);
      }
    }
  }

  // Takes the swapped orders, so that the multiplicities fit the net's sizes.
  auto [u, v] = PatchKnots(surface, orders);
  Ref<st_b_spline_surface> result = st_new_b_spline_surface_with_knots();
  result->header = surface.header;
  result->u_degree = static_cast<int>(orders.u) - 1;
  result->v_degree = static_cast<int>(orders.v) - 1;
  result->control_points_list = std::move(net);
  result->u_knots = std::move(u.values);
  result->v_knots = std::move(v.values);
  result->u_multiplicities = std::move(u.multiplicities);
  result->v_multiplicities = std::move(v.multiplicities);
  return result;
}

Ref<st_b_spline_surface> st_parametric_surface_to_rational_bspline(const st_parametric_surface& surface) {
  const auto polynomial = st_parametric_surface_to_bspline(surface);
  return polynomial ? st_bspline_surface_with_knots_to_bspline(*polynomial) : nullptr;
}

void st_parametric_surface_fill_knots(st_parametric_surface& surface) {
  // The multiplicities along u stand for all four lists, so a second call leaves the knots as they
  // are.
  if (!surface.u_multiplicities.empty() || !HasPatchGrid(surface)) return;
  PatchOrders orders;
  orders.Cover(surface.patches[0][0]);
  auto [u, v] = PatchKnots(surface, orders);
  surface.u_knots = std::move(u.values);
  surface.v_knots = std::move(v.values);
  surface.u_multiplicities = std::move(u.multiplicities);
  surface.v_multiplicities = std::move(v.multiplicities);
}

}  // namespace ostrel
