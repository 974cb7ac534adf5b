// Validity checks of curve and surface records. They change nothing.
#pragma once

#include "nurbs/my_nurbs/curve/record.h"
#include "nurbs/my_nurbs/surface/record.h"

namespace ostrel {

inline bool IsAdmissibleWeight(double weight) { return weight >= kMyNurbsMinWeight && weight <= kMyNurbsMaxWeight; }

// Consistency, weights and knots, up to the first failure.
MyNurbsStatus my_N_crv_check(const MyNurbsCurveRecord& curve);
MyNurbsStatus my_N_srf_check(const MyNurbsSurfaceRecord& surface);

// The counts fit the degrees, and all points have a weight or none has. Of a curve, likewise for z.
MyNurbsStatus my_N_crv_consistency(const MyNurbsCurveRecord& curve);
MyNurbsStatus my_N_srf_consistency(const MyNurbsSurfaceRecord& surface);

MyNurbsStatus my_N_crv_weights_check(const MyNurbsCurveRecord& curve);
MyNurbsStatus my_N_srf_weights_check(const MyNurbsSurfaceRecord& surface);

struct MyNurbsPolygonBounds {
  // MyNurbsPoint::kNoWeight for a curve that is not rational.
  double min_weight = 0.0;
  double max_weight = 0.0;
  // Of the control points from their centroid.
  double min_distance = 0.0;
  double max_distance = 0.0;
};
MyNurbsPolygonBounds my_N_crv_polygon_bounds(const MyNurbsCurveRecord& curve);

}  // namespace ostrel
