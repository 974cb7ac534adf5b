// Any curve as a rational B-spline curve with knots, the one form that the writer, the sampling and the bridges share.
// Every conversion gives null for a curve that does not convert.
#pragma once

#include "records/curves.h"
#include "records/geometry/conversion/conic_to_bspline.h"
#include "records/geometry/conversion/conversion_result.h"
#include "records/geometry/held.h"

namespace ostrel {

// Exact where the curve allows it. A curve that has the form already is given as it is, with one more holder.
Ref<st_b_spline_curve> st_curve_to_bspline(AnyCurve curve);
BsplineConversion<st_b_spline_curve> st_curve_to_bspline_status(AnyCurve curve);

// Always a new record. Conics, parametric curves and most trimmed curves are interpolated and keep their parameters.
Ref<st_b_spline_curve> st_curve_to_bspline_in_range(AnyCurve curve, const ArcSampling& sampling = {});
inline Ref<st_b_spline_curve> st_curve_to_bspline_default(AnyCurve curve) {
  return st_curve_to_bspline_in_range(curve);
}

// The basis converted, then refitted between the trims. The sense flag is not consulted.
Ref<st_b_spline_curve> st_trimmed_curve_to_bspline(const st_trimmed_curve& trimmed, const ArcSampling& sampling = {});
// The same, or else the interval as the NURBS kit cuts it.
Ref<st_b_spline_curve> st_trimmed_curve_to_bspline_or_interval(const st_trimmed_curve& trimmed,
                                                               const ArcSampling& sampling = {});

}  // namespace ostrel
