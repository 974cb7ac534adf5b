// B-spline records to and from the plain data that the NURBS kit and IRIT take.
#pragma once

#include "nurbs/spline_data.h"
#include "records/surfaces.h"

namespace ostrel {

// Nothing is checked here, but a net whose rows differ in length comes out without points.
bspline::CurveData ToSplineData(const st_b_spline_curve& curve);
bspline::SurfaceData ToSplineData(const st_b_spline_surface& surface);

// New rational records with knots, from whole data with a weight for every point.
Ref<st_b_spline_curve> ToSplineRecord(bspline::CurveData data);
Ref<st_b_spline_surface> ToSplineRecord(bspline::SurfaceData data);

}  // namespace ostrel
