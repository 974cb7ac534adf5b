// Validity checks of curve and surface records.
#include "nurbs/my_nurbs/checks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace ostrel {
namespace {

// Checks curve and surface records and measures a control polygon. The full checks run consistency
// first, then weights, then knots, and stop at the first failure. That order matters: the weight
// check looks at the first point to decide whether there are weights at all, which speaks for the
// others only once consistency has shown that they agree. An empty list of points agrees with
// itself here, so it is left to the comparison with the knots.
bool AllAgree(std::span<const MyNurbsPoint> points, bool (MyNurbsPoint::*has)() const) {
  return std::ranges::all_of(points,
                             [&](const MyNurbsPoint& point) { return (point.*has)() == (points.front().*has)(); });
}

MyNurbsStatus CheckWeights(std::span<const MyNurbsPoint> points) {
  // Points without weights pass. A weight that is not a number fails, since both comparisons in
  // IsAdmissibleWeight are then false.
  if (!points.front().HasWeight() || std::ranges::all_of(points, IsAdmissibleWeight, &MyNurbsPoint::w)) {
    return MyNurbsStatus::Ok;
  }
  return my_N_error_hook(MyNurbsError::BadWeight);
}

}  // namespace

MyNurbsStatus my_N_crv_check(const MyNurbsCurveRecord& curve) {
  if (Failed(my_N_crv_consistency(curve)) || Failed(my_N_crv_weights_check(curve))) return MyNurbsStatus::Failed;
  return my_N_knots_check(curve.knots);
}

MyNurbsStatus my_N_srf_check(const MyNurbsSurfaceRecord& surface) {
  if (Failed(my_N_srf_consistency(surface)) || Failed(my_N_srf_weights_check(surface)) ||
      Failed(my_N_knots_check(surface.u_knots))) {
    return MyNurbsStatus::Failed;
  }
  return my_N_knots_check(surface.v_knots);
}

MyNurbsStatus my_N_crv_consistency(const MyNurbsCurveRecord& curve) {
  const bool consistent = curve.knots.View().Fits(curve.points.size()) && AllAgree(curve.points, &MyNurbsPoint::HasZ) &&
                          AllAgree(curve.points, &MyNurbsPoint::HasWeight);
  return consistent ? MyNurbsStatus::Ok : ReportNurbsError(MyNurbsError::InconsistentCurve);
}

MyNurbsStatus my_N_srf_consistency(const MyNurbsSurfaceRecord& surface) {
  // The product of the counts is taken in 64 bits, as 65536 by 65536 would overflow a 32-bit int.
  const bool consistent = surface.u_knots.View().Fits(static_cast<std::size_t>(surface.u_count)) &&
                          surface.v_knots.View().Fits(static_cast<std::size_t>(surface.v_count)) &&
                          std::int64_t{surface.u_count} * surface.v_count == std::ssize(surface.net) &&
                          AllAgree(surface.net, &MyNurbsPoint::HasWeight);
  return consistent ? MyNurbsStatus::Ok : ReportNurbsError(MyNurbsError::InconsistentSurface);
}

MyNurbsStatus my_N_crv_weights_check(const MyNurbsCurveRecord& curve) { return CheckWeights(curve.points); }

MyNurbsStatus my_N_srf_weights_check(const MyNurbsSurfaceRecord& surface) { return CheckWeights(surface.net); }

MyNurbsPolygonBounds my_N_crv_polygon_bounds(const MyNurbsCurveRecord& curve) {
  // The plain mean of the positions, with the weights left out; there must be at least one point.
  // For points at 0, 1 and 5 on a line it is 2, and the distances 2, 1 and 3 give the bounds 1 and
  // 3.
  Zel_Point3D centroid;
  for (const MyNurbsPoint& point : curve.points) centroid = centroid + my_N_to_cartesian(point);
  centroid /= curve.PointCount();

  const auto weights = std::ranges::minmax(curve.points, {}, &MyNurbsPoint::w);
  MyNurbsPolygonBounds bounds{weights.min.w, weights.max.w, std::numeric_limits<double>::max(), 0.0};
  for (const MyNurbsPoint& point : curve.points) {
    const double distance = Zel_Vector3D(centroid, my_N_to_cartesian(point)).Length();
    bounds.min_distance = std::min(bounds.min_distance, distance);
    bounds.max_distance = std::max(bounds.max_distance, distance);
  }
  return bounds;
}

}  // namespace ostrel
