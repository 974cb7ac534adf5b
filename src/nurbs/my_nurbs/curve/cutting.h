// Cutting curve records by knot insertion. Every piece is clamped at both of its ends.
#pragma once

#include <span>

#include "nurbs/my_nurbs/curve/record.h"

namespace ostrel {

// The piece over `interval`. An empty interval fails with error Degenerate, one that leaves the domain with
// ParameterOutside.
MyNurbsStatus my_N_crv_extract(const MyNurbsCurveRecord& curve, KitInterval interval, MyNurbsCurveRecord& piece);

// The next three write into records that are unallocated or have exactly the counts of the result, and else fail.

// The same piece. An empty interval gives EmptyInterval.
MyNurbsStatus my_N_crv_segment(const MyNurbsCurveRecord& curve, KitInterval interval, MyNurbsCurveRecord& piece);

// The pieces before and after u, which must lie strictly inside the domain (else error ParameterOutside).
MyNurbsStatus my_N_crv_split(const MyNurbsCurveRecord& curve, double u, MyNurbsCurveRecord& left,
                             MyNurbsCurveRecord& right);

// The my_N_count_segments Bezier segments, each over its own stretch of the parameter.
MyNurbsStatus my_N_crv_bezier(const MyNurbsCurveRecord& curve, std::span<MyNurbsCurveRecord> segments);

// The same clamped curve on finer knots, which must hold all of its own.
MyNurbsCurveRecord RefineKnots(const MyNurbsCurveRecord& curve, const MyNurbsKnots& finer);

// The blossom of one span: the control point that goes with these `degree` consecutive knots. With all of them
// equal it is the curve's point there.
MyNurbsPoint Blossom(const MyNurbsCurveRecord& curve, int span, std::span<const double> arguments);

}  // namespace ostrel
