// Our layer in place of IRIT: B-splines with flat knots and homogeneous points, and what the converter has done to
// them. Unlike the NURBS kit it takes any weights. It stands on the same my_N_ routines.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "nurbs/evaluate.h"
#include "nurbs/spline_data.h"

namespace ostrel {

enum class IritPointType { Euclidean = 1104, Projective = 1107 };

// The points are multiplied by their weights. Every w of a Euclidean object is 1.
struct IritCurve {
  IritPointType point_type = IritPointType::Euclidean;
  int order = 0;  // the degree + 1
  std::vector<bspline::Homogeneous> points;
  std::vector<double> knots;
};

struct IritSurface {
  IritPointType point_type = IritPointType::Euclidean;
  int u_order = 0;
  int v_order = 0;
  std::size_t u_length = 0;
  std::size_t v_length = 0;
  std::vector<bspline::Homogeneous> points;  // point (i, j) is number i + j * u_length
  std::vector<double> u_knots;
  std::vector<double> v_knots;
};

using IritCurveList = std::vector<IritCurve>;

inline std::size_t IritCurveListLength(const IritCurveList& curves) { return curves.size(); }

// Projective when a weight is more than 1e-10 from 1. Nothing for arrays that do not fit together.
std::optional<IritCurve> MakeIritCurve(const bspline::CurveData& data);
std::optional<IritSurface> MakeIritSurface(const bspline::SurfaceData& data);

// The data has a weight for every point.
bspline::CurveData ReadIritCurve(const IritCurve& curve);
bspline::SurfaceData ReadIritSurface(const IritSurface& surface);

// The same geometry over its domain, with end knots of full multiplicity. Nothing when the knots do not ascend or leave
// no domain, or when a control point would lie at infinity.
std::optional<IritCurve> IritOpenEnd(const IritCurve& curve);
std::optional<IritSurface> IritOpenEnd(const IritSurface& surface);

// Gives both curves the same point type, order and knots, over the domain of the first, and keeps their shapes.
// False, and no change, when one of them cannot be clamped or has no degree.
bool IritMakeCompatible(IritCurve& first, IritCurve& second);

// Euclidean cubic Bezier curves along the curve, halved where they are longer than `max_length`. They are exact for
// a polynomial curve of degree 3 or less, else within a millionth of the curve's size. Empty when that fails.
IritCurveList IritCubicApproximation(const IritCurve& curve, double max_length);

}  // namespace ostrel
