// The control polygons of curves, and the tests for coincidence and straightness.
#include "records/geometry/curves/control_points.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ostrel {
namespace {

// The curve under all wrappers.
AnyCurve Unwrapped(AnyCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return curve;
  if (const auto* both = curve.Get<st_super_curve>()) {
    return Unwrapped(both->b_spline_curve ? both->b_spline_curve : both->exact_curve);
  }
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return Unwrapped(trimmed->basis_curve);
  if (const auto* replica = curve.Get<st_curve_replica>()) return Unwrapped(replica->parent_curve);
  if (const auto* offset = curve.Get<st_offset_curve>()) return Unwrapped(offset->basis_curve);
  return curve;
}

// The list of a polyline or a B-spline; empty for any other kind.
std::span<const Zel_Point3D> StoredPoints(AnyCurve curve) {
  if (const auto* polyline = curve.Get<st_polyline>()) return polyline->points;
  if (const auto* bspline = curve.Get<st_b_spline_curve>()) return bspline->control_points_list;
  return {};
}

bool AllCollinear(std::vector<Zel_Point3D> points, double tolerance) {
  // A repeated point would hide a corner.
  points.erase(std::unique(points.begin(), points.end(), st_points_coincide), points.end());
  for (std::size_t i = 2; i < points.size(); ++i) {
    if (!st_points_collinear(points[i - 2], points[i - 1], points[i], tolerance)) return false;
  }
  return true;
}

}  // namespace

bool st_points_equal(const Zel_Point3D& a, const Zel_Point3D& b, double tolerance, int dimension) {
  return a.IsEqual(dimension == 2 ? Zel_Point3D(b.x, b.y, a.z) : b, tolerance);
}

bool st_points_collinear(const Zel_Point3D& a, const Zel_Point3D& b, const Zel_Point3D& c, double tolerance) {
  if (st_points_coincide(a, b) || st_points_coincide(b, c)) return true;
  const double cosine = Normalized(b - a).Dot(Normalized(c - a));
  return std::abs(std::abs(cosine) - 1.0) < tolerance;
}

int st_curve_degree(AnyCurve curve) {
  curve = Unwrapped(curve);
  if (const auto* bspline = curve.Get<st_b_spline_curve>()) return bspline->degree;
  return curve.kind() == ZEL_TYPE_LINE || curve.kind() == ZEL_TYPE_POLYLINE ? 1 : 0;
}

std::size_t st_curve_control_point_count(AnyCurve curve) {
  curve = Unwrapped(curve);
  return curve.kind() == ZEL_TYPE_LINE ? 2 : StoredPoints(curve).size();
}

std::optional<Zel_Point3D> st_get_curve_control_point(AnyCurve curve, std::size_t index) {
  curve = Unwrapped(curve);
  if (index >= st_curve_control_point_count(curve)) return std::nullopt;
  if (const auto* line = curve.Get<st_line>()) return index == 0 ? line->pnt : line->end_pnt;
  return StoredPoints(curve)[index];
}

std::vector<Zel_Point3D> CurveControlPoints(AnyCurve curve) {
  curve = Unwrapped(curve);
  if (const auto* line = curve.Get<st_line>()) return {line->pnt, line->end_pnt};
  const auto points = StoredPoints(curve);
  return {points.begin(), points.end()};
}

bool st_polyline_is_degenerate(AnyCurve curve, double tolerance) {
  const auto points = StoredPoints(curve);
  const auto* polyline = curve.Get<st_polyline>();
  return points.size() == 2 && st_points_equal(points[0], points[1], tolerance, polyline ? polyline->dimension : 3);
}

void st_insert_polyline_point(st_polyline& polyline, const Zel_Point3D& point, std::size_t index) {
  auto& points = polyline.points;
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(index, points.size())), point);
}

bool st_straighten_bspline_curve(MutableCurve curve, double tolerance) {
  if (curve.kind() != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) return false;
  auto& bspline = *curve.Get<st_b_spline_curve>();
  auto& points = bspline.control_points_list;
  if (points.size() < 3 || bspline.knots.empty() || !AllCollinear(points, tolerance)) return false;
  bspline.degree = 1;
  points = {points.front(), points.back()};
  bspline.knots = {bspline.knots.front(), bspline.knots.back()};
  bspline.knot_multiplicities = {2, 2};
  bspline.weights_data = {1.0, 1.0};
  return true;
}

Ref<st_line> st_bspline_polygon_as_line(const st_b_spline_curve& bspline) {
  const auto& points = bspline.control_points_list;
  if (points.size() < 2) return nullptr;
  const Zel_Vector3D direction = Normalized(points[1] - points[0]);
  for (std::size_t i = 2; i < points.size(); ++i) {
    if (!st_points_coincide(Normalized(points[i] - points[i - 1]), direction)) return nullptr;
  }
  return MakeLine(points.front(), points.back());
}

Ref<st_line> st_bspline_curve_as_line(AnyCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return nullptr;
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return st_bspline_curve_as_line(trimmed->basis_curve);
  if (curve.kind() != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) return nullptr;
  return st_bspline_polygon_as_line(*curve.Get<st_b_spline_curve>());
}

}  // namespace ostrel
