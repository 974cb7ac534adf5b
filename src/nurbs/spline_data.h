// The plain form in which B-spline curves and surfaces travel to and from the NURBS kit and IRIT.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "nurbs/basis.h"
#include "util/geometry.h"

namespace ostrel::bspline {

struct CurveData {
  int degree = 0;
  DistinctKnots knots;
  std::vector<Zel_Point3D> points;  // Cartesian
  std::vector<double> weights;      // one for each point, or none: then all are 1
};

struct SurfaceData {
  int u_degree = 0;
  int v_degree = 0;
  DistinctKnots u_knots;
  DistinctKnots v_knots;
  std::size_t u_count = 0;
  std::size_t v_count = 0;
  std::vector<Zel_Point3D> points;  // Cartesian; point (i, j) is number i * v_count + j
  std::vector<double> weights;      // in the same order, or none: then all are 1
};

// The flat knots of one direction; nothing unless they fit the degree and the number of points (see Knots::Fits).
std::optional<std::vector<double>> FittingKnots(const DistinctKnots& knots, int degree, std::size_t point_count);

// Whether there are as many points and weights as there should be.
bool HasWholeNet(const CurveData& curve);
bool HasWholeNet(const SurfaceData& surface);

}  // namespace ostrel::bspline
