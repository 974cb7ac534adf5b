// Curve and surface records from plain arrays. A record made here is clamped at the ends of its interval and has no
// interior knot of a multiplicity above its degree, which is what every other routine relies on.
#pragma once

#include <span>

#include "nurbs/my_nurbs/curve/record.h"
#include "nurbs/my_nurbs/surface/record.h"

namespace ostrel {

// Takes one weight for each point; when all are equal the curve is not rational. Fails, and leaves the record alone,
// with error BadDegree, BadWeight or BadKnots, or InconsistentCurve when the counts do not fit.
MyNurbsStatus my_N_crv_create(const bspline::Knots& knots, std::span<const double> weights,
                              std::span<const Zel_Point3D> points, KitInterval interval, MyNurbsCurveRecord& curve);

// The points and weights come row by row, a row running along v.
MyNurbsStatus my_N_srf_create(const bspline::Knots& u_knots, const bspline::Knots& v_knots,
                              std::span<const double> weights, std::span<const Zel_Point3D> points,
                              const KitUvBox& domain, MyNurbsSurfaceRecord& surface);

// Restricts the record to a part of its domain and clamps it there.
MyNurbsStatus my_N_crv_trim(MyNurbsCurveRecord& curve, KitInterval interval);
MyNurbsStatus my_N_srf_trim(MyNurbsSurfaceRecord& surface, const KitUvBox& domain);

// Drops the knots of a clamped record that exceed the allowed multiplicities. Where the curve is broken at an interior
// knot, the ends are joined in their mean.
void my_N_crv_fix_multiplicity(MyNurbsCurveRecord& curve);
void my_N_srf_fix_multiplicity(MyNurbsSurfaceRecord& surface);

}  // namespace ostrel
