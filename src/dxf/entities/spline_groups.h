// What the SPLINE entity and the spline edge of a hatch have in common. Both take a rational B-spline with knots.
#pragma once

#include <cstddef>

#include "dxf/dxf_stream.h"
#include "records/curves.h"

namespace ostrel {

// Whether knots, weights and control points agree in number, and hold numbers as below. A CAD program refuses a whole
// file for one spline in which they do not, so such a curve is left out; this says so in the read report.
bool AcceptSpline(const st_b_spline_curve& spline);

// Whether the spline can be evaluated all over its domain: every knot, control point and weight is a number, every
// weight is above 0, the knots never go back, and the weighted sum that its points are divided by never falls too low
// (`st_bspline_holds_numbers`); a spline that fails this is left out with the same line in the read report. Every road
// that writes a spline compares its knots, to find where it may break, to raise its degree, to clamp it, to cut it at
// its trims or to offset it, and a value that is not a number equals nothing, not even itself: so this comes before
// any of them.
bool AcceptSplineNumbers(const st_b_spline_curve& spline);

// Says in the read report, once a run, that a spline was left out. False, for the callers that refuse it.
bool LeaveOutSpline();

// Says in the read report that a trimmed spline was left out because its piece could not be cut from it.
void LeaveOutUncutSpline();

// The number of knots of an accepted spline, each counted as often as it stands.
inline std::size_t KnotCount(const st_b_spline_curve& spline) {
  return spline.control_points_list.size() + spline.degree + 1;
}

void WriteKnotGroups(DxfStream& out, const st_b_spline_curve& spline);

}  // namespace ostrel
