// Conics as rational B-spline curves with knots.
#include "records/geometry/conversion/conic_to_bspline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "records/geometry/conversion/bspline_forms.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// Turns trims into conic parameters, then builds the curve in one of two ways. Circles and
// ellipses sweep forwards from start to end, with a full turn as the default, and become either
// four rational quadratic arcs or an interpolation through sampled points. Hyperbolas and
// parabolas need a parameter from both trims, which are put in ascending order first. Their main
// conversions try the interpolation unless the options ask for the exact form, and fall back to a
// single rational quadratic.
constexpr int kArcsOfExactForm = 4;
// The value of HYPERBOLA_TO_NURBS that asks for the exact form of hyperbolas and parabolas.
constexpr int kExactOpenConics = -2;

// Which of a trim's two forms counts when it has both.
enum class Prefer { First, Parameter };

// These overloads give the templates below one name for finding a point's parameter on each kind
// of conic.
double ParameterOfPoint(const st_circle& circle, const Zel_Point3D& point) {
  return st_circle_angle_of_point(circle, point);
}
double ParameterOfPoint(const st_ellipse& ellipse, const Zel_Point3D& point) {
  return st_ellipse_angle_of_point(ellipse, point);
}
double ParameterOfPoint(const st_hyperbola& hyperbola, const Zel_Point3D& point) {
  return st_hyperbola_parameter_of_point(hyperbola, point);
}
double ParameterOfPoint(const st_parabola& parabola, const Zel_Point3D& point) {
  return st_parabola_parameter_of_point(parabola, point);
}

// Empty when the trim has neither form, or when its value is kAngleOnReference. TrimmedSweep then
// puts in its default for that end, while TrimmedOpenArc gives up.
template <class Conic>
std::optional<double> TrimParameter(const Conic& conic, const st_trim& trim, Prefer prefer) {
  // With Prefer::Parameter the point counts only when there is no parameter. With Prefer::First
  // the leading form decides, even if the other is present.
  const bool by_point = trim.LeadsWithPoint() && (prefer == Prefer::First || !trim.parameter);
  const auto parameter = by_point ? ParameterOfPoint(conic, *trim.point) : trim.parameter;
  return parameter == kAngleOnReference ? std::nullopt : parameter;
}

// A missing start becomes 0 and a missing end 2 pi before the sweep is made to run forwards, so
// two empty trims give the whole conic.
template <class Conic>
ParameterRange TrimmedSweep(const Conic& conic, const st_trim& start, const st_trim& end, Prefer prefer) {
  return ForwardSweep(
      {TrimParameter(conic, start, prefer).value_or(0.0), TrimParameter(conic, end, prefer).value_or(kTwoPi)});
}

// Judges by the swept angle, not by the end points. Equal trims also count as a full turn, because
// ForwardSweep has already moved the end by 2 pi. A null arc passes through.
Ref<st_b_spline_curve> ClosedIfFullTurn(Ref<st_b_spline_curve> arc, const ParameterRange& angles) {
  if (arc && std::abs(std::abs(angles.Length()) - kTwoPi) < kPointTolerance) {
    arc->closed_curve = arc->periodic = Logical::True;
  }
  return arc;
}

// A count of zero or less, kAutomatic included, leaves the choice to st_arc_span_count, which goes
// by the size and the range.
int SpanCount(const ArcSampling& sampling, double size, const ParameterRange& range) {
  return sampling.span_count > 0 ? sampling.span_count : st_arc_span_count(size, range.start, range.end);
}

// The plan works in scaled parameters, so each is divided by the scale before the conic is
// evaluated. With a scale of 2, the sample at knot 3 is the conic's point at 1.5.
template <class PointAt>
Ref<st_b_spline_curve> InterpolateArc(const PointAt& point_at, const ParameterRange& range, int span_count,
                                      double scale) {
  if (scale < 0) scale = 1.0;
  const InterpolationPlan plan = st_arc_interpolation_setup(span_count, range.start, range.end, scale);
  auto samples = SampleAtParameters(plan.parameters, [&](double parameter) { return point_at(parameter / scale); });
  return st_bspline_from_interpolation(InterpolateSamples(plan, std::move(*samples)));
}

// The part of a hyperbola or a parabola between two trims, which are in the order of their parameters.
struct OpenArc {
  ParameterRange range;
  // Both pointers borrow the caller's trims, which must outlive this value. This one is the trim
  // that gave range.start, even if it was passed as the second.
  const st_trim* start;
  const st_trim* end;
};

// An open conic has no natural end, so a missing parameter gives nothing instead of a default.
// Parameters 2 and -1 become the range -1 to 2 with the trims swapped, so the given direction is
// lost.
template <class Conic>
std::optional<OpenArc> TrimmedOpenArc(const Conic& conic, const st_trim& start, const st_trim& end, Prefer prefer) {
  const auto from = TrimParameter(conic, start, prefer);
  const auto to = TrimParameter(conic, end, prefer);
  if (!from || !to) return std::nullopt;
  return *to < *from ? OpenArc{{*to, *from}, &end, &start} : OpenArc{{*from, *to}, &start, &end};
}

// Doubles the span count whether it was requested or automatic: a request for 5 gives 10 spans.
template <class Conic>
Ref<st_b_spline_curve> InterpolateOpenArc(const Conic& conic, Zel_Point3D (*point_of)(const Conic&, double),
                                          double size, const ArcSampling& sampling, const st_trim& start,
                                          const st_trim& end) {
  const auto arc = TrimmedOpenArc(conic, start, end, Prefer::Parameter);
  if (!arc) return nullptr;
  return InterpolateArc([&](double t) { return point_of(conic, t); }, arc->range,
                        2 * SpanCount(sampling, size, arc->range), sampling.scale);
}

// One rational quadratic that ends exactly on the points of point trims.
Ref<st_b_spline_curve> ExactOpenArc(const OpenArc& arc, std::vector<Zel_Point3D> points, double middle_weight) {
  // A point trim may lie slightly off the conic, so its own coordinates replace the computed end
  // and adjoining curves still meet there. The middle point and the weight stay as the parameters
  // gave them.
  if (arc.start->LeadsWithPoint()) points.front() = *arc.start->point;
  if (arc.end->LeadsWithPoint()) points.back() = *arc.end->point;
  // Tested after the replacement, so that it covers the given points as well as computed ones that
  // overflowed.
  if (!std::ranges::all_of(points, IsFinite)) return nullptr;
  Ref<st_b_spline_curve> curve = st_new_rational_b_spline_curve_with_knots();
  curve->degree = 2;
  curve->control_points_list = std::move(points);
  curve->weights_data = {1.0, middle_weight, 1.0};
  curve->knots = {arc.range.start, arc.range.end};
  // Three is the degree plus one, which makes the curve begin and end on its outer control points.
  // The sum of 6 matches 3 points + degree 2 + 1.
  curve->knot_multiplicities = {3, 3};
  return curve;
}

bool InterpolatesOpenConics() { return CurrentOptions().transformation.hyperbola_to_nurbs != kExactOpenConics; }

}  // namespace

// The angles place the arc, but its knots are then moved to start at 0. An arc from pi/2 to 3 pi/2
// gets the knots 0, pi/4, pi/2, 3 pi/4 and pi. Their even spacing is kept, so the shape does not
// change.
Ref<st_b_spline_curve> st_circle_to_bspline(const st_circle& circle, const st_trim& start, const st_trim& end) {
  const ParameterRange angles = TrimmedSweep(circle, start, end, Prefer::First);
  auto curve = QuadraticArcs(ConicFrame(circle.position), circle.radius, circle.radius, angles, kArcsOfExactForm);
  for (int i = 0; i <= kArcsOfExactForm; ++i) curve->knots[i] = i * angles.Length() / kArcsOfExactForm;
  return ClosedIfFullTurn(std::move(curve), angles);
}

Ref<st_b_spline_curve> st_ellipse_to_bspline(const st_ellipse& ellipse, const st_trim& start, const st_trim& end) {
  const ParameterRange angles = TrimmedSweep(ellipse, start, end, Prefer::First);
  auto curve =
      QuadraticArcs(ConicFrame(ellipse.position), ellipse.semi_axis_1, ellipse.semi_axis_2, angles, kArcsOfExactForm);
  // The circle's version sets no header; st_curve_to_bspline_status adds it for a whole circle.
  curve->header = ellipse.header;
  return ClosedIfFullTurn(std::move(curve), angles);
}

Ref<st_b_spline_curve> st_hyperbola_to_bspline(const st_hyperbola& hyperbola, const st_trim& start,
                                               const st_trim& end) {
  if (InterpolatesOpenConics()) {
    if (auto curve = st_hyperbola_to_bspline_interpolated(hyperbola, {}, start, end)) return curve;
  }
  const auto arc = TrimmedOpenArc(hyperbola, start, end, Prefer::First);
  if (!arc) return nullptr;
  const auto [from, to] = arc->range;
  const double weight = std::cosh((to - from) / 2);
  // The tangents at both ends meet on the line from the centre through the point at the middle
  // parameter, at 1/weight of the way. From -1 to 1 the weight is cosh(1), about 1.543, and the
  // apex lies at 0.648 of the distance from the centre to the vertex.
  const Zel_Point3D apex = Lerp(hyperbola.position.location, HyperbolaPoint(hyperbola, (from + to) / 2), 1 / weight);
  return ExactOpenArc(*arc, {HyperbolaPoint(hyperbola, from), apex, HyperbolaPoint(hyperbola, to)}, weight);
}

Ref<st_b_spline_curve> st_parabola_to_bspline(const st_parabola& parabola, const st_trim& start, const st_trim& end) {
  if (InterpolatesOpenConics()) {
    if (auto curve = st_parabola_to_bspline_interpolated(parabola, {}, start, end)) return curve;
  }
  const auto arc = TrimmedOpenArc(parabola, start, end, Prefer::First);
  if (!arc) return nullptr;
  const auto [from, to] = arc->range;
  const double focal = parabola.focal_dist;
  // This is where the end tangents meet. With a focal distance of 1 and parameters 0 and 2, the
  // ends are (0, 0) and (4, 4) and the apex is (0, 2). Equal weights are what make the quadratic a
  // parabola.
  const Zel_Point3D apex = ConicFrame(parabola.position).Point(focal * from * to, focal * (from + to));
  return ExactOpenArc(*arc, {ParabolaPoint(parabola, from), apex, ParabolaPoint(parabola, to)}, 1.0);
}

Ref<st_b_spline_curve> st_circle_to_bspline_interpolated(const st_circle& circle, const ArcSampling& sampling,
                                                         const st_trim& start, const st_trim& end) {
  // A point close to the reference direction keeps its small angle here.
  const auto by_angle = [&](const st_trim& trim) {
    return trim.parameter || !trim.point ? trim : st_trim::AtParameter(st_circle_point_angle(circle, *trim.point));
  };
  // Prefer::Parameter makes sure that the angles found by by_angle are used. It also means that a
  // trim with both forms goes by its parameter here, whereas st_circle_to_bspline goes by the
  // leading one.
  const ParameterRange angles = TrimmedSweep(circle, by_angle(start), by_angle(end), Prefer::Parameter);
  const auto point_at = [&](double angle) { return st_circle_point_at_angle(circle, angle).point; };
  const int span_count = SpanCount(sampling, circle.radius, angles);
  return ClosedIfFullTurn(InterpolateArc(point_at, angles, span_count, sampling.scale), angles);
}

Ref<st_b_spline_curve> st_ellipse_to_bspline_interpolated(const st_ellipse& ellipse, const ArcSampling& sampling,
                                                          const st_trim& start, const st_trim& end) {
  const ParameterRange angles = TrimmedSweep(ellipse, start, end, Prefer::First);
  const auto point_at = [&](double angle) { return st_ellipse_point_at_angle(ellipse, angle).point; };
  // The longer semi-axis sets the automatic count, whichever of the two it is.
  const int span_count = SpanCount(sampling, std::max(ellipse.semi_axis_1, ellipse.semi_axis_2), angles);
  return ClosedIfFullTurn(InterpolateArc(point_at, angles, span_count, sampling.scale), angles);
}

Ref<st_b_spline_curve> st_hyperbola_to_bspline_interpolated(const st_hyperbola& hyperbola, const ArcSampling& sampling,
                                                            const st_trim& start, const st_trim& end) {
  return InterpolateOpenArc(hyperbola, HyperbolaPoint, hyperbola.semi_axis, sampling, start, end);
}

Ref<st_b_spline_curve> st_parabola_to_bspline_interpolated(const st_parabola& parabola, const ArcSampling& sampling,
                                                           const st_trim& start, const st_trim& end) {
  return InterpolateOpenArc(parabola, ParabolaPoint, parabola.focal_dist, sampling, start, end);
}

// Adds one turn at most, so the end must lie less than a turn before the start. From 5 to 1
// becomes 5 to 7.283, and equal angles become a full turn.
ParameterRange ForwardSweep(const ParameterRange& angles) {
  return angles.Length() < kPointTolerance ? ParameterRange{angles.start, angles.end + kTwoPi} : angles;
}

// Neighbouring arcs share an end point of weight 1, and between the ends lies the point where
// their tangents meet, with weight cos(step / 2). A quarter turn has weight 0.7071 and its middle
// point at 1.414 radii. Each arc must stay below half a turn, where that weight would reach zero.
Ref<st_b_spline_curve> QuadraticArcs(const ConicFrame& frame, double x_radius, double y_radius,
                                     const ParameterRange& angles, int arc_count) {
  Ref<st_b_spline_curve> curve = st_new_rational_b_spline_curve_with_knots();
  curve->degree = 2;
  // Only the multiplicities are taken; the integer knots give way to the angles below. Four arcs
  // have 3, 2, 2, 2, 3, which add up to 12 = 9 control points + degree 2 + 1.
  curve->knot_multiplicities = IntegerKnots(2, arc_count, 2).multiplicities;
  const auto append = [&](double angle, double weight) {
    curve->control_points_list.push_back(
        frame.Point(x_radius / weight * std::cos(angle), y_radius / weight * std::sin(angle)));
    curve->weights_data.push_back(weight);
  };
  const double step = angles.Length() / arc_count;
  for (int i = 0; i <= arc_count; ++i) {
    // The last angle is taken as given, so rounding in the steps cannot shift the end of the arc
    // or its last knot.
    const double angle = i < arc_count ? angles.start + i * step : angles.end;
    curve->knots.push_back(angle);
    append(angle, 1.0);
    if (i < arc_count) append(angle + step / 2, std::cos(step / 2));
  }
  return curve;
}

}  // namespace ostrel
