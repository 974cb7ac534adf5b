// Points and derivatives of rational B-spline curves and surfaces, whatever holds their control points.
// The caller passes a function that gives a control point as a `Homogeneous`, and has checked `Knots::Fits`.
// A parameter outside the domain continues the polynomial of the nearest span. Nothing here allocates.
#pragma once

#include <array>

#include "nurbs/basis.h"
#include "util/geometry.h"

namespace ostrel::bspline {

// A point multiplied by its weight, and the weight.
struct Homogeneous {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double w = 0.0;

  void AddScaled(double factor, const Homogeneous& other) {
    x += factor * other.x;
    y += factor * other.y;
    z += factor * other.z;
    w += factor * other.w;
  }

  // A weight of zero stands for a direction, which is given as it is.
  Zel_Point3D Cartesian() const { return w == 0.0 ? Zel_Point3D{x, y, z} : Zel_Point3D{x / w, y / w, z / w}; }
};

inline Homogeneous Weighted(const Zel_Point3D& point, double weight = 1.0) {
  return {point.x * weight, point.y * weight, point.z * weight, weight};
}

// [k] is the k-th derivative, [0] the point.
using CurveJet = std::array<Zel_Vector3D, kMaxDerivative + 1>;
// [a][b] is the derivative of order a in u and b in v, [0][0] the point.
using SurfaceJet = std::array<CurveJet, kMaxDerivative + 1>;

using HomogeneousCurveJet = std::array<Homogeneous, kMaxDerivative + 1>;
using HomogeneousSurfaceJet = std::array<HomogeneousCurveJet, kMaxDerivative + 1>;

// The quotient rule (The NURBS Book, A4.2 and A4.4): Cartesian derivatives from homogeneous ones. Entries above the
// orders are zero.
CurveJet DivideByWeight(const HomogeneousCurveJet& jet, int order);
SurfaceJet DivideByWeight(const HomogeneousSurfaceJet& jet, int u_order, int v_order);

// The sum of the control points of a span, each multiplied by its entry of `row`.
template <typename PointAt>
Homogeneous Combine(const BasisRow& row, int degree, int span, const PointAt& point_at) {
  Homogeneous sum;
  for (int j = 0; j <= degree; ++j) sum.AddScaled(row[j], point_at(span - degree + j));
  return sum;
}

// point_at(int i) gives control point i.
template <typename PointAt>
Zel_Point3D CurvePoint(const Knots& knots, double u, const PointAt& point_at, Side side = Side::Right) {
  const int span = FindSpan(knots, u, side);
  BasisRow row;
  BasisValues(knots, span, u, row);
  return Combine(row, knots.degree, span, point_at).Cartesian();
}

// The point and its derivatives up to `order`, which is at most kMaxDerivative.
template <typename PointAt>
CurveJet CurveDerivatives(const Knots& knots, double u, int order, const PointAt& point_at, Side side = Side::Right) {
  const int span = FindSpan(knots, u, side);
  BasisRows rows;
  BasisDerivatives(knots, span, u, order, rows);
  HomogeneousCurveJet jet;
  for (int k = 0; k <= order; ++k) jet[k] = Combine(rows[k], knots.degree, span, point_at);
  return DivideByWeight(jet, order);
}

// point_at(int i, int j) gives the control point with index i along u and j along v.
template <typename PointAt>
Zel_Point3D SurfacePoint(const Knots& u_knots, const Knots& v_knots, double u, double v, const PointAt& point_at,
                         Side u_side = Side::Right, Side v_side = Side::Right) {
  const int v_span = FindSpan(v_knots, v, v_side);
  BasisRow v_row;
  BasisValues(v_knots, v_span, v, v_row);
  const auto row_at = [&](int i) {
    return Combine(v_row, v_knots.degree, v_span, [&](int j) { return point_at(i, j); });
  };
  return CurvePoint(u_knots, u, row_at, u_side);
}

// The point and every derivative up to `u_order` in u and `v_order` in v, both at most kMaxDerivative.
template <typename PointAt>
SurfaceJet SurfaceDerivatives(const Knots& u_knots, const Knots& v_knots, double u, double v, int u_order, int v_order,
                              const PointAt& point_at, Side u_side = Side::Right, Side v_side = Side::Right) {
  const int u_span = FindSpan(u_knots, u, u_side);
  const int v_span = FindSpan(v_knots, v, v_side);
  BasisRows u_rows;
  BasisRows v_rows;
  BasisDerivatives(u_knots, u_span, u, u_order, u_rows);
  BasisDerivatives(v_knots, v_span, v, v_order, v_rows);

  HomogeneousSurfaceJet jet;
  for (int i = 0; i <= u_knots.degree; ++i) {
    const auto in_row = [&](int j) { return point_at(u_span - u_knots.degree + i, j); };
    for (int b = 0; b <= v_order; ++b) {
      const Homogeneous along_v = Combine(v_rows[b], v_knots.degree, v_span, in_row);
      for (int a = 0; a <= u_order; ++a) jet[a][b].AddScaled(u_rows[a][i], along_v);
    }
  }
  return DivideByWeight(jet, u_order, v_order);
}

}  // namespace ostrel::bspline
