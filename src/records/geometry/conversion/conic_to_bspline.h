// Conics as rational B-spline curves with knots: exactly, as rational quadratics, or interpolated by quintics.
#pragma once

#include "records/curves.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {

struct ArcSampling {
  static constexpr int kAutomatic = -1;

  int span_count = kAutomatic;  // Doubled for hyperbolas and parabolas.
  double scale = 1.0;           // Multiplies the knots; a negative one counts as 1.
};

// Four quadratic arcs. An empty trim is 0 at the start and 2 pi at the end. The circle's knots start at 0; those of the
// ellipse start at its start angle, and it takes the ellipse's header.
Ref<st_b_spline_curve> st_circle_to_bspline(const st_circle& circle, const st_trim& start = {},
                                            const st_trim& end = {});
Ref<st_b_spline_curve> st_ellipse_to_bspline(const st_ellipse& ellipse, const st_trim& start = {},
                                             const st_trim& end = {});

// Interpolated; one exact quadratic arc when that fails or HYPERBOLA_TO_NURBS is -2. The result runs from the lower to
// the higher parameter. Null unless both trims are given.
Ref<st_b_spline_curve> st_hyperbola_to_bspline(const st_hyperbola& hyperbola, const st_trim& start, const st_trim& end);
Ref<st_b_spline_curve> st_parabola_to_bspline(const st_parabola& parabola, const st_trim& start, const st_trim& end);

// Quintics without weights whose parameter is the conic's own. Null when the interpolation fails.
Ref<st_b_spline_curve> st_circle_to_bspline_interpolated(const st_circle& circle, const ArcSampling& sampling = {},
                                                         const st_trim& start = {}, const st_trim& end = {});
Ref<st_b_spline_curve> st_ellipse_to_bspline_interpolated(const st_ellipse& ellipse, const ArcSampling& sampling = {},
                                                          const st_trim& start = {}, const st_trim& end = {});
Ref<st_b_spline_curve> st_hyperbola_to_bspline_interpolated(const st_hyperbola& hyperbola, const ArcSampling& sampling,
                                                            const st_trim& start, const st_trim& end);
Ref<st_b_spline_curve> st_parabola_to_bspline_interpolated(const st_parabola& parabola, const ArcSampling& sampling,
                                                           const st_trim& start, const st_trim& end);

// The angles of an arc that runs forwards: an end that is not beyond the start lies one turn further on.
ParameterRange ForwardSweep(const ParameterRange& angles);

// The exact form of an elliptic arc in `arc_count` equal pieces, with the angles at their ends as knots.
Ref<st_b_spline_curve> QuadraticArcs(const ConicFrame& frame, double x_radius, double y_radius,
                                     const ParameterRange& angles, int arc_count);

}  // namespace ostrel
