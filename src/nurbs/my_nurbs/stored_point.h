// A control point as the my_N_ routines store it: homogeneous, with markers for a missing z and a missing weight.
#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include "nurbs/evaluate.h"
#include "util/geometry.h"

namespace ostrel {

// Arithmetic keeps the markers, so a planar curve stays planar and a polynomial one polynomial.
struct MyNurbsPoint {
  static constexpr double kNoZ = std::numeric_limits<double>::max();
  static constexpr double kNoWeight = -std::numeric_limits<double>::max();

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double w = 0.0;

  bool HasZ() const { return z != kNoZ; }
  bool HasWeight() const { return w != kNoWeight; }
  bspline::Homogeneous Unmarked() const { return {x, y, HasZ() ? z : 0.0, HasWeight() ? w : 1.0}; }
  bool operator==(const MyNurbsPoint&) const = default;
};

// a * first + b * second, without a z or a weight if either lacks it.
inline MyNurbsPoint Blend(double a, const MyNurbsPoint& first, double b, const MyNurbsPoint& second) {
  return {a * first.x + b * second.x, a * first.y + b * second.y,
          first.HasZ() && second.HasZ() ? a * first.z + b * second.z : MyNurbsPoint::kNoZ,
          first.HasWeight() && second.HasWeight() ? a * first.w + b * second.w : MyNurbsPoint::kNoWeight};
}

// `from` at a fraction of 0, `to` at 1.
inline MyNurbsPoint Between(const MyNurbsPoint& from, const MyNurbsPoint& to, double fraction) {
  return Blend(1.0 - fraction, from, fraction, to);
}

// Unlike a blend, a sum keeps a z that only one of the points has.
inline MyNurbsPoint operator+(const MyNurbsPoint& first, const MyNurbsPoint& second) {
  MyNurbsPoint sum = Blend(1.0, first, 1.0, second);
  if (first.HasZ() != second.HasZ()) sum.z = first.HasZ() ? first.z : second.z;
  return sum;
}

inline MyNurbsPoint operator*(const MyNurbsPoint& point, double factor) { return Blend(factor, point, 0.0, point); }

inline MyNurbsPoint my_N_make_point(const Zel_Point3D& point, double weight = MyNurbsPoint::kNoWeight) {
  if (weight == MyNurbsPoint::kNoWeight) return {point.x, point.y, point.z, weight};
  return {point.x * weight, point.y * weight, point.z * weight, weight};
}

inline Zel_Point3D my_N_to_cartesian(const MyNurbsPoint& point) { return point.Unmarked().Cartesian(); }

// The distance over the coordinates that the first point has, the weight among them.
inline double my_N_point_distance(const MyNurbsPoint& first, const MyNurbsPoint& second) {
  const double dx = first.x - second.x;
  const double dy = first.y - second.y;
  const double dz = first.HasZ() ? first.z - second.z : 0.0;
  const double dw = first.HasWeight() ? first.w - second.w : 0.0;
  return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
}

inline void my_N_swap_points(MyNurbsPoint& first, MyNurbsPoint& second) { std::swap(first, second); }

}  // namespace ostrel
