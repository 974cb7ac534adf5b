// A part of a B-spline refitted as a clamped curve without weights, of degree 5 or more, that keeps its parameters
// and its inner knots. The knots given here are the distinct ones, two or more.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "nurbs/interpolation/collocation.h"

namespace ostrel {

// An ascending parameter range, and the indices of the knots that enclose it. Only the knots strictly between those
// two become knots of the refitted curve.
struct KnotSpanRange {
  double start = 0.0;
  double end = 0.0;
  int first_knot = 0;
  int last_knot = 0;
  bool whole_curve = false;  // Both ends lie within 1e-4 of the curve's own.
};

// The parameters may come in either order, and are held to the range of the knots.
KnotSpanRange st_find_knot_span_range(int degree, std::span<const double> knots, double start, double end);

InterpolationPlan st_restriction_setup(int degree, std::span<const double> knots, const KnotSpanRange& range);

// Where the samples of an end span coincide, that span is too short to carry control points of its own: it is joined
// to its neighbour by moving the knot index inwards. Tells whether an index moved. `degree` is that of the plan.
bool st_trim_degenerate_end_spans(std::span<const Zel_Point3D> samples, int degree, KnotSpanRange& range);

// What becomes of a range whose only span is too short at both ends.
enum class CollapsedRange { Fail, KeepOneSpan };

// The whole road. Nothing when `point_at` fails, or the interpolation does.
std::optional<InterpolatedCurve> RefitCurvePart(int degree, std::span<const double> knots, KnotSpanRange range,
                                                const std::function<std::optional<Zel_Point3D>(double)>& point_at,
                                                CollapsedRange collapsed);

}  // namespace ostrel
