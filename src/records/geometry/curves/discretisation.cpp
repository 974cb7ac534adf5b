// Curves as polylines.
#include "records/geometry/curves/discretisation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/evaluation.h"
#include "records/geometry/parameter_range.h"
#include "records/vector_algebra.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// Turns a curve into a polyline by one of two routes, one with fixed rules and one with a
// tolerance. Both first try the kinds they treat alike, then handle composites, circles and
// B-splines, and convert whatever is left to a B-spline that goes through the same route again.
// Adaptive work ends in SampleAndRefine, which needs ascending parameters and a function from
// parameter to point. Inside, null stands for a curve that cannot be sampled; WithHeaderOf turns
// it into an empty polyline at the public entries, and composites rely on that when they call back
// in for their segments.
constexpr int kMaxPoints = 5000;
// A triangle and the point that closes it.
constexpr int kFewestClosedPoints = 4;
// Of the whole range: no shorter interval is halved.
constexpr double kShortestFraction = 0.001;
// A bound on a cosine, not a length: a middle point passes when the angle between the chords from
// the interval's start to it and to the interval's end is below about 2.6 degrees, since cos 2.56°
// is about 0.999.
constexpr double kEllipseCollinearity = 0.001;

std::vector<double> EqualSteps(double start, double end, int count) {
  // At least 2, because the step divides by count - 1.
  count = std::clamp(count, 2, kMaxPoints);
  std::vector<double> parameters(static_cast<std::size_t>(count));
  // From 0 to 6 with a count of 4 this gives 0, 2, 4 and 6. The product is already a double when
  // it is divided, so no step is lost to integer division.
  for (int i = 0; i < count; ++i) parameters[i] = start + i * (end - start) / (count - 1);
  return parameters;
}

bool IsSampledBspline(TypeCode kind) {
  return kind == ZEL_TYPE_QUASI_UNIFORM_CURVE || kind == ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS ||
         kind == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS;
}

// The parameters over which a curve is sampled: for a B-spline with knots its domain, which ends inside the knots where
// an end is not clamped.
std::optional<ParameterRange> SampledRange(AnyCurve curve) {
  // A quasi-uniform curve is sampled too, but takes its range from st_curve_parameter_range, as a
  // circle does.
  const bool has_knots =
      curve.kind() == ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS || curve.kind() == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS;
  if (const auto* bspline = curve.Get<st_b_spline_curve>(); bspline && has_knots) return st_bspline_domain(*bspline);
  return st_curve_parameter_range(curve);
}

// The polylines of the segments, turned to follow each other and joined at their common points.
Ref<st_polyline> CompositeToPolyline(const st_composite_curve& composite) {
  st_composite_curve pieces;
  for (const auto& segment : composite.segments) {
    if (!segment) continue;
    // Never null, even for a segment that cannot be sampled: such a piece comes back without
    // points and is dropped on the next line, so every piece kept has a first point to skip below.
    Ref<st_polyline> piece = st_curve_to_polyline(segment->parent_curve);
    if (piece->points.empty()) continue;
    pieces.segments.push_back(st_new_composite_curve_segment(st_new_curve_select(std::move(piece))));
  }
  if (pieces.segments.empty()) return nullptr;
  // Must come before the joining, which takes the first point of each later piece to be the last
  // point of the piece before it.
  st_chain_composite_curve(pieces);

  std::vector<Zel_Point3D> joined;
  for (const auto& segment : pieces.segments) {
    const auto& points = HeldAs<st_polyline>(segment->parent_curve)->points;
    // The shared point is kept once: pieces of 3 and 4 points join into 6.
    joined.insert(joined.end(), points.begin() + (joined.empty() ? 0 : 1), points.end());
  }
  return st_new_polyline(std::move(joined));
}

// The rules that both entries share. Null for the kinds that they leave to their callers.
Ref<st_polyline> SampleByCommonRules(AnyCurve curve) {
  if (const auto* line = curve.Get<st_line>()) return st_new_polyline({line->pnt, line->end_pnt});
  if (const auto* ellipse = curve.Get<st_ellipse>()) return st_ellipse_to_polyline(*ellipse);
  if (const auto* polyline = curve.Get<st_polyline>()) {
    // A copy, because WithHeaderOf writes a header into the result and would otherwise change the
    // source polyline.
    Ref<st_polyline> copy = st_new_polyline(polyline->points);
    copy->dimension = polyline->dimension;
    return copy;
  }
  return nullptr;
}

// Calls itself after a conversion and, through CompositeToPolyline, for nested composites; the
// guard ends both when they go too deep.
Ref<st_polyline> SampleByFixedRules(AnyCurve curve) {
  const NestingGuard nesting;
  if (!curve || nesting.TooDeep()) return nullptr;
  if (auto polyline = SampleByCommonRules(curve)) return polyline;
  if (const auto* composite = curve.Get<st_composite_curve>()) return CompositeToPolyline(*composite);
  if (const auto* circle = curve.Get<st_circle>()) return st_circle_to_polyline(*circle);
  if (IsSampledBspline(curve.kind())) {
    const auto range = SampledRange(curve);
    return range ? st_sample_curve_uniform(curve, range->start, range->end) : nullptr;
  }
  const Ref<st_b_spline_curve> interpolated = st_curve_to_bspline_default(curve);
  // The second conversion is tried only when the first gives nothing. If both fail, the call
  // receives a null curve and returns null at once.
  return SampleByFixedRules(interpolated ? interpolated : st_curve_to_bspline(curve));
}

// Differs from the fixed rules in that a circle is evaluated like a spline instead of going to
// st_circle_to_polyline. The tolerance and the test do not reach the segments of a composite,
// since those go back through st_curve_to_polyline.
Ref<st_polyline> SampleToTolerance(AnyCurve curve, double tolerance, FlatnessTest test) {
  if (!curve) return nullptr;
  if (auto polyline = SampleByCommonRules(curve)) return polyline;
  if (const auto* composite = curve.Get<st_composite_curve>()) return CompositeToPolyline(*composite);
  if (curve.kind() == ZEL_TYPE_CIRCLE || IsSampledBspline(curve.kind())) {
    const auto range = SampledRange(curve);
    return range ? st_sample_curve_adaptive(curve, range->start, range->end, tolerance, test) : nullptr;
  }
  return SampleToTolerance(st_curve_to_bspline(curve), tolerance, test);
}

// The samplers return null for a null curve, so the header is read only where there is a curve to
// read it from.
Ref<st_polyline> WithHeaderOf(AnyCurve curve, Ref<st_polyline> polyline) {
  if (!polyline) return st_new_polyline();
  polyline->header = curve.Outer()->header;
  return polyline;
}

// The coordinates in which a circle is drawn, and the one that then follows from its plane.
struct CircleProjection {
  int cosine_axis;
  int sine_axis;
  int solved_axis;
};
// In order of preference: the first whose solved axis has a large enough part in the normal is
// taken, so XY wins unless the circle stands upright.
constexpr CircleProjection kCircleProjections[] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};

// Solves normal · offset = 0 for the third coordinate, so the dot product needs that coordinate to
// be still zero, and the normal's part along it must not be zero. With radius 2, normal (0, 0.6,
// 0.8) and an angle of 90 degrees, x is 0, y is 2 and z is -(0.6 * 2) / 0.8 = -1.5.
Zel_Point3D CirclePoint(const st_circle& circle, const CircleProjection& projection, double angle) {
  const Zel_Vector3D& normal = circle.position.axis;
  Zel_Vector3D offset;
  offset[projection.cosine_axis] = circle.radius * std::cos(angle);
  offset[projection.sine_axis] = circle.radius * std::sin(angle);
  offset[projection.solved_axis] = -normal.Dot(offset) / normal[projection.solved_axis];
  return circle.position.location + offset;
}

}  // namespace

Ref<st_polyline> st_curve_to_polyline(AnyCurve curve) { return WithHeaderOf(curve, SampleByFixedRules(curve)); }

Ref<st_polyline> st_curve_to_polyline_sampled(AnyCurve curve, double tolerance, FlatnessTest test) {
  return WithHeaderOf(curve, SampleToTolerance(curve, tolerance, test));
}

Ref<st_polyline> st_sample_curve_uniform(AnyCurve curve, double start, double end) {
  const CurveEvaluator point_at(curve);
  int count = CurrentOptions().transformation.discretisation;
  // Two points of a closed curve are one, and three go there and back: it would vanish from the drawing.
  const std::optional<Zel_Point3D> first = point_at(start), last = point_at(end);
  // If either end cannot be evaluated, the configured count stands.
  if (first && last && Distance(*first, *last) <= kPointTolerance) count = std::max(count, kFewestClosedPoints);
  return st_new_polyline(st_bspline_sample_points(point_at, EqualSteps(start, end, count)));
}

Ref<st_polyline> st_sample_curve_adaptive(AnyCurve curve, double start, double end, double tolerance,
                                          FlatnessTest test) {
  // The control points are the corners of such a curve, so they are returned whole, without regard
  // to start and end.
  if (st_curve_degree(curve) == 1) return st_new_polyline(CurveControlPoints(curve));
  const CurveEvaluator point_at(curve);
  // The flatness test sees only one point per interval, so these first parameters decide which
  // bends can be noticed at all.
  const std::vector<double> parameters = EqualSteps(start, end, CurrentOptions().transformation.base_discretisation);
  // Over a range of 2π this is about 0.0063. An interval just above it is still halved, so the
  // final ones may be about half as long.
  const double shortest = kShortestFraction * std::abs(end - start);
  // std::cref keeps std::function from copying the evaluator with the spline data it holds.
  return st_new_polyline(SampleAndRefine(std::cref(point_at), parameters, shortest, tolerance, test));
}

Ref<st_polyline> st_ellipse_to_polyline(const st_ellipse& ellipse, int first_steps, double shortest_interval) {
  const st_axis2_placement& position = ellipse.position;
  // Only x and y of the reference direction count, in keeping with an ellipse drawn parallel to
  // the XY plane.
  const double rotation = st_vector_angle_0_2pi(position.ref_direction.x, position.ref_direction.y);
  const auto point_at = [&](double t) {
    return st_ellipse_point(t, position.location, ellipse.semi_axis_1, ellipse.semi_axis_2, rotation);
  };
  // One parameter more than there are steps, as 0 and 2π are both sampled and close the polyline.
  // The default 150 steps are 2.4 degrees each.
  return st_new_polyline(SampleAndRefine(point_at, EqualSteps(0.0, kTwoPi, first_steps + 1), shortest_interval,
                                         kEllipseCollinearity, FlatnessTest::Collinearity));
}

Ref<st_polyline> st_circle_to_polyline(const st_circle& circle, double angle_step) {
  const Zel_Point3D seam = circle.position.location + circle.radius * kUnitX;
  std::vector<Zel_Point3D> points = {seam};
  // With a normal too short for all three, no projection is found and the polyline is the seam
  // twice.
  const auto* projection = std::ranges::find_if(kCircleProjections, [&](const CircleProjection& candidate) {
    return std::abs(circle.position.axis[candidate.solved_axis]) > kPointTolerance;
  });
  if (projection != std::end(kCircleProjections)) {
    // Rounding may leave the sum just short of the second turn, and the seam then comes twice. The count ends the
    // loop where a step is too small to move the sum.
    const double steps = std::min(std::ceil(kTwoPi / angle_step), double{kMaxPoints});
    // Starts one turn on, which sine and cosine do not notice. Steps of 30 degrees give 11 points
    // between the two seams.
    double angle = kTwoPi + angle_step;
    for (int step = 1; step <= steps && angle < 2 * kTwoPi; ++step, angle += angle_step) {
      points.push_back(CirclePoint(circle, *projection, angle));
    }
  }
  points.push_back(seam);
  return st_new_polyline(std::move(points));
}

std::vector<Zel_Point3D> SampleAndRefine(const std::function<std::optional<Zel_Point3D>(double)>& point_at,
                                         std::span<const double> parameters, double shortest_interval, double tolerance,
                                         FlatnessTest test) {
  struct Sample {
    double t;
    Zel_Point3D point;
  };
  // The samples still ahead, the nearest last, so that halving an interval is a push.
  std::vector<Sample> ahead;
  for (auto t = parameters.rbegin(); t != parameters.rend(); ++t) {
    if (const auto point = point_at(*t)) ahead.push_back({*t, *point});
  }

  // The tolerance is a bound on a cosine for one test and a length for the other.
  const auto is_flat = test == FlatnessTest::MidpointDeviation ? st_midpoint_deviation_within : st_points_collinear;
  std::vector<Zel_Point3D> points;
  // The parameter of points.back(); not read until there is such a point.
  double reached = 0.0;
  while (!ahead.empty()) {
    const Sample next = ahead.back();
    // The sum is the number of points there would be if nothing more were halved, and each push
    // adds one to it.
    if (!points.empty() && points.size() + ahead.size() < kMaxPoints && next.t - reached > shortest_interval) {
      const double t = (reached + next.t) / 2;
      if (const auto middle = point_at(t); middle && !is_flat(points.back(), *middle, next.point, tolerance)) {
        ahead.push_back({t, *middle});
        // The middle becomes the next sample, so the left half is tested before the right. With
        // samples at 0 and 8, a failed test at 4 leads to one at 2; once 4 is accepted, the
        // interval from 4 to 8 is tested at 6.
        continue;
      }
    }
    points.push_back(next.point);
    reached = next.t;
    ahead.pop_back();
  }
  return points;
}

// Measures to the middle of the chord, not to its nearest point, so uneven speed along a straight
// line counts as well: for a chord from x = 0 to x = 4, a middle at x = 1 deviates by 1.
bool st_midpoint_deviation_within(const Zel_Point3D& a, const Zel_Point3D& middle, const Zel_Point3D& b,
                                  double tolerance) {
  return Distance(middle, (a + b) / 2) <= tolerance;
}

bool st_point_in_chord_circle(const Zel_Point3D& a, const Zel_Point3D& b, const Zel_Point3D& point) {
  const Zel_Point3D centre = (a + b) / 2;
  return st_point_distance_3d(centre, point, 2) <= st_point_distance_3d(centre, b, 2);
}

}  // namespace ostrel
