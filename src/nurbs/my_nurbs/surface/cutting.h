// Cutting surface records by knot insertion.
#pragma once

#include <optional>
#include <vector>

#include "nurbs/my_nurbs/surface/record.h"

namespace ostrel {

// The Bezier patches; that of segment r in u and c in v has the index r * (segments in v) + c.
std::optional<std::vector<MyNurbsSurfaceRecord>> my_N_srf_bezier(const MyNurbsSurfaceRecord& surface);

// The curve of the clamped surface that runs along `direction` and has the parameter t in the other one.
MyNurbsStatus my_N_srf_isocurve(const MyNurbsSurfaceRecord& surface, double t, MyNurbsDirection direction,
                                MyNurbsCurveRecord& curve);

// The parts before and after the parameter t of `direction`, which must lie strictly inside the domain (else error
// ParameterOutside).
MyNurbsStatus my_N_srf_split(const MyNurbsSurfaceRecord& surface, double t, MyNurbsDirection direction,
                             MyNurbsSurfaceRecord& first, MyNurbsSurfaceRecord& second);

}  // namespace ostrel
