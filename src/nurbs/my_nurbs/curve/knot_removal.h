// Simplifying a curve record by removing knots.
#pragma once

#include "nurbs/my_nurbs/curve/record.h"

namespace ostrel {

// How far apart the control points come out, computed from the left and from the right, when the interior knot whose
// run of `multiplicity` ends at `index` is removed once. It is 0 for a knot that the curve does not need.
double my_N_removal_bound(const MyNurbsCurveRecord& curve, int index, int multiplicity);

// Removes interior knots, the cheapest first, as long as the curve stays within `tolerance` of where it was.
// The time grows with the square of the number of knots.
MyNurbsStatus my_N_crv_remove_knots(const MyNurbsCurveRecord& curve, double tolerance, MyNurbsCurveRecord& output);

}  // namespace ostrel
