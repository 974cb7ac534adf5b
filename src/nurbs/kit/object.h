// What the curves and surfaces of the NURBS kit have in common.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "nurbs/my_nurbs/knots.h"
#include "nurbs/my_nurbs/stored_point.h"
#include "nurbs/my_nurbs/work_area.h"
#include "nurbs/spline_data.h"

namespace ostrel {

enum class KitKind { PowerBasisSurface = 10, BSplineCurve = 15001, BSplineSurface = 15002, CurveOnSurface = 16004 };

template <typename Object>
bool KitIsKindOf(const Object& object, KitKind kind) {
  return object.Kind() == kind;
}

// The rows give x, y, z and their common divisor.
using KitTransform = std::array<std::array<double, 4>, 4>;

// The transformation as the NURBS routines take it.
std::optional<MyNurbsMatrix> ToNurbsMatrix(const KitTransform& transform, MyNurbsWorkArea& work);

// The flat knots of an object about to be made, without spans too short to be read back; nothing unless they fit.
std::optional<MyNurbsKnots> KitKnots(const bspline::DistinctKnots& knots, int degree, std::size_t point_count);

// One weight for each point. A common factor does not change the shape, so one is applied where that brings the
// weights into the range that the NURBS routines accept.
KitArray<double> KitWeights(std::span<const double> weights, std::size_t point_count);

// The knot from which t could not be told apart when it is read back; else t. Cutting there leaves no sliver.
double SnapToKnot(const MyNurbsKnots& knots, double t);

// The Cartesian points, and the weights if there are any.
void ReadStoredPoints(std::span<const MyNurbsPoint> stored, KitArray<Zel_Point3D>& points, KitArray<double>& weights);

// The weights that the converter takes from those read back: 1 where there is none, or one that is all but zero.
std::vector<double> UsableWeights(std::span<const double> weights, std::size_t point_count);

}  // namespace ostrel
