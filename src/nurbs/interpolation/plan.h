// Where to sample a curve, and which knots to give the B-spline that is laid through the samples.
// Every plan has inner knots of multiplicity degree - 2, so that the result has a continuous second derivative.
#pragma once

#include <span>
#include <vector>

#include "nurbs/basis.h"

namespace ostrel {

// Quintic is the lowest degree that follows a quarter circle in one span to drawing accuracy.
inline constexpr int kInterpolationDegree = 5;

struct InterpolationPlan {
  int degree = kInterpolationDegree;
  std::vector<double> parameters;  // Ascending, one for each control point of the result.
  std::vector<double> knots;       // Flat and clamped.
};

// The knots of a plan as records store them.
bspline::DistinctKnots st_merge_interpolation_knots(const InterpolationPlan& plan);

// Samples at equal steps that include the breakpoints, and half a step from either end. Requires two or more
// breakpoints and a degree of 3 or more.
InterpolationPlan PlanThroughBreakpoints(std::span<const double> breakpoints, int degree);

// Samples strictly inside the spans, at both ends, and half a step behind the start. Same requirements.
InterpolationPlan PlanBetweenBreakpoints(std::span<const double> breakpoints, int degree);

// Spans for an arc: one for each quarter turn begun, times twice the radius' power of ten from 10 on.
int st_arc_span_count(double radius, double start, double end);

// `span_count` >= 1 equal quintic spans from `start` to `end`; parameters and knots are multiplied by `scale`.
InterpolationPlan st_arc_interpolation_setup(int span_count, double start, double end, double scale = 1.0);

// The plan that refits a whole B-spline of `degree` with the distinct `knots` (two or more), each knot span cut into
// `subdivisions` >= 1. The degree is raised to 5; only a single straight span keeps its own, and two samples.
InterpolationPlan st_sweep_profile_setup(int degree, std::span<const double> knots, int subdivisions = 1);

}  // namespace ostrel
