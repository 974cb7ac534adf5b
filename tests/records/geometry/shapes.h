// Small curves for the geometry tests, and a measure of how far one curve strays from another.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "records/geometry/curves/evaluation.h"
#include "records/geometry/parameter_range.h"
#include "support/near_point.h"

namespace ostrel::test {

// A frame that shares no axis with space.
inline const st_axis2_placement kTilted{{1, 2, 3}, {0.6, 0, 0.8}, {-0.48, 0.8, 0.36}};
inline const Zel_Vector3D kTiltedY = kTilted.axis.Cross(kTilted.ref_direction);

inline Zel_Point3D OnTilted(double x, double y) { return kTilted.location + x * kTilted.ref_direction + y * kTiltedY; }

inline auto IsAt(const Zel_Point3D& point, double tolerance = 1e-9) {
  return ::testing::Optional(IsWithin(tolerance, point));
}

template <class Conic>
Ref<Conic> Tilted() {
  Ref<Conic> conic = MakeRecord<Conic>();
  conic->position = kTilted;
  return conic;
}

inline Ref<st_circle> TiltedCircle(double radius = 2) {
  return st_new_circle_from_zel_points(kTilted.location, kTilted.ref_direction, kTilted.axis, radius);
}

inline Ref<st_ellipse> TiltedEllipse() {
  auto ellipse = Tilted<st_ellipse>();
  ellipse->semi_axis_1 = 3;
  ellipse->semi_axis_2 = 2;
  return ellipse;
}

inline Ref<st_hyperbola> TiltedHyperbola() {
  auto hyperbola = Tilted<st_hyperbola>();
  hyperbola->semi_axis = 3;
  hyperbola->semi_imag_axis = 2;
  return hyperbola;
}

inline Ref<st_parabola> TiltedParabola() {
  auto parabola = Tilted<st_parabola>();
  parabola->focal_dist = 2;
  return parabola;
}

// A curve of seven control points, cubic unless it is a Bezier curve, with what else its kind needs.
inline Ref<st_b_spline_curve> Wave(TypeCode type = ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
  auto curve = MakeRecord<st_b_spline_curve>(type);
  curve->degree = type == ZEL_TYPE_BEZIER_CURVE ? 6 : 3;
  curve->control_points_list = {{0, 0, 0}, {1, 2, 0}, {2, 2, 1}, {3, 0, 1}, {4, -1, 0}, {5, 1, 0}, {6, 3, 2}};
  if (type == ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS || type == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    curve->knots = {0, 1, 1.5, 3, 4};
    curve->knot_multiplicities = {4, 1, 1, 1, 4};
  }
  if (type == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE || type == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    curve->weights_data = {1, 1.1, 0.9, 1, 1.2, 1, 1};
  }
  return curve;
}

inline Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, double start, double end) {
  return st_new_trimmed_curve(st_new_curve_select(basis), st_trim::AtParameter(start), st_trim::AtParameter(end));
}

inline Ref<st_trimmed_curve> Trimmed(Ref<st_record> basis, const Zel_Point3D& start, const Zel_Point3D& end) {
  return st_new_trimmed_curve(st_new_curve_select(basis), st_trim::AtPoint(start), st_trim::AtPoint(end));
}

inline Ref<st_composite_curve> Composite(const std::vector<Ref<st_record>>& curves) {
  auto composite = st_new_composite_curve();
  for (const auto& curve : curves)
    composite->segments.push_back(st_new_composite_curve_segment(st_new_curve_select(curve)));
  return composite;
}

// The closed polygon of lines through the corners.
inline Ref<st_composite_curve> Polygon(const std::vector<Zel_Point3D>& corners) {
  std::vector<Ref<st_record>> sides;
  for (std::size_t i = 0; i < corners.size(); ++i)
    sides.push_back(MakeLine(corners[i], corners[(i + 1) % corners.size()]));
  return Composite(sides);
}

// The largest error(t, point) along a curve's own range; infinite when the curve cannot be evaluated.
inline double LargestError(AnyCurve curve, const std::function<double(double, const Zel_Point3D&)>& error) {
  const auto range = st_curve_parameter_range(curve);
  const CurveEvaluator point_at(curve);
  double largest = 0;
  for (int i = 0; i <= 101; ++i) {
    const double t = range ? std::lerp(range->start, range->end, i / 101.0) : 0;
    const auto point = range ? point_at(t) : std::nullopt;
    largest = point ? std::max(largest, std::abs(error(t, *point))) : HUGE_VAL;
  }
  return largest;
}

// How far a curve is from its source at equal parameters.
inline double Deviation(AnyCurve curve, AnyCurve source) {
  return LargestError(
      curve, [&](double t, const Zel_Point3D& p) { return Distance(p, st_evaluate_curve(source, t).value()); });
}

}  // namespace ostrel::test
