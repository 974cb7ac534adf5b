// Sample parameters and knots for B-spline interpolation.
#include "nurbs/interpolation/plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "util/geometry.h"

namespace ostrel {
namespace {

// No real arc is larger than 1e13; a damaged radius must not ask for thousands of spans.
constexpr double kLargestRadiusExponent = 12;

// Each end gets order knots and an inner breakpoint order - 3. Degree 5 over 0, 1, 2 yields 0 six
// times, 1 three times and 2 six times: 15 knots for 9 control points.
std::vector<double> ClampedKnots(std::span<const double> breakpoints, int degree) {
  const auto order = static_cast<std::size_t>(degree) + 1;
  std::vector<double> knots(order, breakpoints.front());
  for (std::size_t i = 1; i + 1 < breakpoints.size(); ++i) knots.insert(knots.end(), order - 3, breakpoints[i]);
  knots.insert(knots.end(), order, breakpoints.back());
  return knots;
}

// Appends the points that cut (start, end) into `steps` equal parts.
void AppendInnerSteps(std::vector<double>& values, double start, double end, int steps) {
  const double step = (end - start) / steps;
  for (int i = 1; i < steps; ++i) values.push_back(start + i * step);
}

// Breakpoints are copied, not computed, so they stay exact. 0, 1, 3 in two parts becomes 0, 0.5,
// 1, 2, 3.
std::vector<double> Subdivide(std::span<const double> breakpoints, int parts) {
  std::vector<double> finer = {breakpoints.front()};
  for (std::size_t i = 1; i < breakpoints.size(); ++i) {
    AppendInnerSteps(finer, breakpoints[i - 1], breakpoints[i], parts);
    finer.push_back(breakpoints[i]);
  }
  return finer;
}

void InsertHalfStep(std::vector<double>& parameters, std::size_t before) {
  const double middle = (parameters[before - 1] + parameters[before]) / 2;
  parameters.insert(parameters.begin() + static_cast<std::ptrdiff_t>(before), middle);
}

}  // namespace

// Undoes ClampedKnots by stepping over whole groups of equal knots. In the degree 1 plan the four
// knots leave the loop nothing to do, so the negative `inner` is never used.
bspline::DistinctKnots st_merge_interpolation_knots(const InterpolationPlan& plan) {
  const int order = plan.degree + 1;
  const int inner = plan.degree - 2;
  bspline::DistinctKnots merged{{plan.knots.front()}, {order}};
  for (std::size_t i = order; i + order < plan.knots.size(); i += inner) {
    merged.values.push_back(plan.knots[i]);
    merged.multiplicities.push_back(inner);
  }
  merged.values.push_back(plan.knots.back());
  merged.multiplicities.push_back(order);
  return merged;
}

// Each span adds degree - 2 samples; the first breakpoint and the two half steps add three, which
// matches the number of control points. Degree 5 over 0, 1, 2 gives seven samples a third apart,
// then 11/6 and 1/6: nine.
InterpolationPlan PlanThroughBreakpoints(std::span<const double> breakpoints, int degree) {
  InterpolationPlan plan{degree, Subdivide(breakpoints, degree - 2), ClampedKnots(breakpoints, degree)};
  InsertHalfStep(plan.parameters, plan.parameters.size() - 1);
  InsertHalfStep(plan.parameters, 1);
  return plan;
}

// Cutting a span into degree - 1 steps leaves degree - 2 samples inside it, so the count matches
// the knots here too. Degree 5 over 0, 1, 2 samples each span at its quarters, but not the
// breakpoint 1.
InterpolationPlan PlanBetweenBreakpoints(std::span<const double> breakpoints, int degree) {
  InterpolationPlan plan{degree, {breakpoints.front()}, ClampedKnots(breakpoints, degree)};
  for (std::size_t i = 1; i < breakpoints.size(); ++i) {
    AppendInnerSteps(plan.parameters, breakpoints[i - 1], breakpoints[i], degree - 1);
  }
  plan.parameters.push_back(breakpoints.back());
  InsertHalfStep(plan.parameters, 1);
  return plan;
}

// A half turn of radius 250 has two quarters and the exponent 2, hence 2 * 2 * 2 = 8 spans. Below
// radius 10 only the quarters count.
int st_arc_span_count(double radius, double start, double end) {
  constexpr double kQuarterTurn = kPi / 2;
  const double sweep = std::abs(end - start);
  int quarters = 1;
  while (quarters < 4 && sweep > quarters * kQuarterTurn) ++quarters;
  if (!std::isfinite(radius) || radius <= 0) return quarters;
  // The limit is applied before the cast and keeps the result at 2 * 12 * 4 = 96 spans or fewer.
  const int exponent = static_cast<int>(std::min(std::log10(radius), kLargestRadiusExponent));
  return exponent > 0 ? 2 * exponent * quarters : quarters;
}

InterpolationPlan st_arc_interpolation_setup(int span_count, double start, double end, double scale) {
  const double ends[] = {start * scale, end * scale};
  return PlanThroughBreakpoints(Subdivide(ends, span_count), kInterpolationDegree);
}

InterpolationPlan st_sweep_profile_setup(int degree, std::span<const double> knots, int subdivisions) {
  // The general plans need degree 3 or more, so this one is written out. Degree 1 with more knots
  // goes on and is raised to quintic.
  if (degree <= 1 && knots.size() == 2) return {1, {knots[0], knots[1]}, {knots[0], knots[0], knots[1], knots[1]}};
  return PlanBetweenBreakpoints(Subdivide(knots, subdivisions), std::max(degree, kInterpolationDegree));
}

}  // namespace ostrel
