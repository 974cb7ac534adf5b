// Bicubic Hermite patches in the power basis.

#include "records/bridges/bicubic_grid.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ostrel {
namespace {

using Cubic = std::array<Zel_Vector3D, kCubicTerms>;

// One cell of the grid along u or v. It may start before its first node, when it is an outer one that is stretched.
struct Span {
  double length;  // between the two nodes
  double lead;    // its start less the parameter of its first node
};

// The cubic with the given values and slopes at the span's nodes, in powers of the offset from the span's start.
Cubic HermiteCubic(const Zel_Vector3D& p0, const Zel_Vector3D& d0, const Zel_Vector3D& p1, const Zel_Vector3D& d1,
                   const Span& span) {
  const double h = span.length;
  const double shift = span.lead;
  const Zel_Vector3D square = (3 * (p1 - p0) - (2 * d0 + d1) * h) / (h * h);
  const Zel_Vector3D cube = (2 * (p0 - p1) + (d0 + d1) * h) / (h * h * h);
  return {p0 + shift * (d0 + shift * (square + shift * cube)), d0 + shift * (2 * square + 3 * shift * cube),
          square + 3 * shift * cube, cube};
}

// The patch over the cell whose first node is at the row and column.
std::vector<std::vector<Zel_Vector3D>> PatchCoefficients(const HermiteGrid& grid, std::size_t row, std::size_t column,
                                                         const Span& u, const Span& v) {
  std::array<Cubic, 2> values;  // along u, on the cell's two sides
  std::array<Cubic, 2> slopes;
  for (std::size_t side = 0; side < 2; ++side) {
    const HermiteNode& from = grid.nodes[row * grid.v.size() + column + side];
    const HermiteNode& to = grid.nodes[(row + 1) * grid.v.size() + column + side];
    values[side] = HermiteCubic(from.point, from.du, to.point, to.du, u);
    slopes[side] = HermiteCubic(from.dv, from.twist, to.dv, to.twist, u);
  }
  std::vector<std::vector<Zel_Vector3D>> coefficients;
  for (std::size_t power = 0; power < kCubicTerms; ++power) {
    const Cubic along_v = HermiteCubic(values[0][power], slopes[0][power], values[1][power], slopes[1][power], v);
    coefficients.emplace_back(along_v.begin(), along_v.end());
  }
  return coefficients;
}

bool Ascends(const std::vector<double>& parameters) {
  return !parameters.empty() &&
         std::ranges::adjacent_find(parameters, [](double a, double b) { return !(a < b); }) == parameters.end();
}

// Widens the range and the outer breakpoints to cover each other.
void SetBreakpoints(const std::vector<double>& parameters, double& start, double& end, std::vector<double>& knots,
                    std::vector<int32_t>& multiplicities) {
  knots = parameters;
  start = knots.front() = std::min(start, knots.front());
  end = knots.back() = std::max(end, knots.back());
  multiplicities.assign(knots.size(), kCubicTerms - 1);
  multiplicities.front() = multiplicities.back() = kCubicTerms;
}

}  // namespace

bool BuildBicubicGridSurface(const HermiteGrid& grid, st_parametric_surface& surface) {
  if (!Ascends(grid.u) || !Ascends(grid.v) || grid.nodes.size() != grid.u.size() * grid.v.size()) return false;
  SetBreakpoints(grid.u, surface.u_start, surface.u_end, surface.u_knots, surface.u_multiplicities);
  SetBreakpoints(grid.v, surface.v_start, surface.v_end, surface.v_knots, surface.v_multiplicities);
  surface.patches.assign(grid.u.size() - 1, {});
  for (std::size_t i = 0; i + 1 < grid.u.size(); ++i) {
    const Span u{grid.u[i + 1] - grid.u[i], surface.u_knots[i] - grid.u[i]};
    for (std::size_t j = 0; j + 1 < grid.v.size(); ++j) {
      const Span v{grid.v[j + 1] - grid.v[j], surface.v_knots[j] - grid.v[j]};
      surface.patches[i].push_back({PatchCoefficients(grid, i, j, u, v), surface.u_knots[i], surface.u_knots[i + 1],
                                    surface.v_knots[j], surface.v_knots[j + 1]});
    }
  }
  return true;
}

}  // namespace ostrel
