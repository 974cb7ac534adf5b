// Builds a parametric surface of bicubic patches through a grid of points with given derivatives.

#pragma once

#include <cstddef>
#include <vector>

#include "records/surfaces.h"

namespace ostrel {

inline constexpr std::size_t kCubicTerms = 4;

struct HermiteNode {
  Zel_Point3D point;
  Zel_Vector3D du;
  Zel_Vector3D dv;
  Zel_Vector3D twist;
};

struct HermiteGrid {
  std::vector<double> u;  // the parameters of the rows, ascending
  std::vector<double> v;
  std::vector<HermiteNode> nodes;  // row by row
};

// Gives the surface one Hermite patch for each cell, and stretches the outer patches to the range that the surface had
// where that was wider. False, with the surface untouched, for a grid that is empty, incomplete or not ascending.
bool BuildBicubicGridSurface(const HermiteGrid& grid, st_parametric_surface& surface);

}  // namespace ostrel
