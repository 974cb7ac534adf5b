// Curves as polylines. Every operation gives a new polyline, which has no points when the curve cannot be sampled.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "records/curves.h"
#include "records/geometry/held.h"

namespace ostrel {

// When the middle point of an interval is near enough to its chord.
enum class FlatnessTest {
  Collinearity = 0,       // st_points_collinear
  MidpointDeviation = 1,  // st_midpoint_deviation_within
};

// By fixed rules: circles in steps of 30 degrees, B-splines at DISCRETISATION parameters, composites chained and
// joined, other kinds through their B-spline form. The polyline takes the header of the select or bare curve.
Ref<st_polyline> st_curve_to_polyline(AnyCurve curve);

// The same, but circles and B-splines are sampled adaptively. Ellipses and composites keep their fixed rules.
Ref<st_polyline> st_curve_to_polyline_sampled(AnyCurve curve, double tolerance, FlatnessTest test);

// DISCRETISATION points at equal steps, both ends included. A parameter that cannot be evaluated gives no point.
Ref<st_polyline> st_sample_curve_uniform(AnyCurve curve, double start, double end);

// BASE_DISCRETISATION points, refined down to a thousandth of the range. A curve of degree 1 gives its control points.
Ref<st_polyline> st_sample_curve_adaptive(AnyCurve curve, double start, double end, double tolerance,
                                          FlatnessTest test);

// The whole ellipse, as if it lay parallel to the XY plane, in equal steps that are then refined where it bends.
Ref<st_polyline> st_ellipse_to_polyline(const st_ellipse& ellipse, int first_steps = 150,
                                        double shortest_interval = kPi / 150000);

// The whole circle, from and to the point one radius along X from its centre. The points between lie in the circle's
// plane, above a circle of the same radius in the XY plane, or in the XZ or YZ plane for one that stands upright.
Ref<st_polyline> st_circle_to_polyline(const st_circle& circle, double angle_step = kPi / 6);

// The points at ascending `parameters`, with every interval halved, left half first, until it passes the test, is no
// longer than `shortest_interval`, or there are 5000 points.
std::vector<Zel_Point3D> SampleAndRefine(const std::function<std::optional<Zel_Point3D>(double)>& point_at,
                                         std::span<const double> parameters, double shortest_interval, double tolerance,
                                         FlatnessTest test);

bool st_midpoint_deviation_within(const Zel_Point3D& a, const Zel_Point3D& middle, const Zel_Point3D& b,
                                  double tolerance);

// Whether the point lies in the closed disc with the diameter from a to b, in x and y only.
bool st_point_in_chord_circle(const Zel_Point3D& a, const Zel_Point3D& b, const Zel_Point3D& point);

}  // namespace ostrel
