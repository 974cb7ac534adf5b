// Approximation of a smooth curve by a chain of cubic Bezier pieces that keeps the curve's parameter.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "util/geometry.h"

namespace ostrel::bspline {

struct CubicPiece {
  double start = 0.0;
  double end = 0.0;
  std::array<Zel_Point3D, 4> points;
};

struct CubicFitLimits {
  double tolerance = 0.0;
  std::size_t max_pieces = 0;
  // A wish, not a promise: one interval is not cut into more than a few dozen pieces for the sake of length.
  double max_length = std::numeric_limits<double>::infinity();
};

// The point at a parameter, or nothing where the curve has none.
using CurveFunction = std::function<std::optional<Zel_Point3D>(double)>;

// Appends the pieces for [start, end]. A cubic comes out exactly. False when the curve has no point somewhere, jumps,
// or would bring `pieces` above the limit.
bool FitCubics(const CurveFunction& curve, double start, double end, const CubicFitLimits& limits,
               std::vector<CubicPiece>& pieces);

}  // namespace ostrel::bspline
