// Points of curves of any kind, and the parameter of a point.
#include "records/geometry/curves/evaluation.h"

#include <cmath>
#include <vector>

#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/curves/control_points.h"
#include "records/transform/transform.h"
#include "records/vector_algebra.h"

namespace ostrel {
namespace {

// Finds the point of a curve at a parameter, the points at its ends, and the parameter that
// belongs to a point. CurveEvaluator strips the wrappers once, when it is built, and is left with
// either a B-spline evaluator or a plain record for the analytic formulas, so that each later call
// only computes. The ends are found separately, by a recursive walk in EndPoint that hands wrapper
// kinds on to the curve beneath and falls back on evaluation for trims given as parameters. Every
// recursive walk here is bounded by a NestingGuard.
Zel_Point3D LinePoint(const st_line& line, double t) {
  // Ends that coincide give one point for every t, and the direction is not normalised.
  if (st_points_coincide(line.pnt, line.end_pnt)) return line.pnt;
  // Returns the stored end itself, so that polylines and neighbours meet it without rounding from
  // the product below.
  if (std::abs(t - 1.0) < kPointTolerance) return line.end_pnt;
  return line.pnt + t * line.dir.magnitude * Normalized(line.dir.orientation);
}

// Solves the hyperbola's equation for x on the branch where x is positive. With semi-axes 3 and 4
// and y = 3, the root is hypot(1, 0.75) = 1.25 and x is 3.75.
Zel_Point3D HyperbolaPointAtHeight(const st_hyperbola& hyperbola, double y) {
  return ConicFrame(hyperbola.position).Point(hyperbola.semi_axis * std::hypot(1.0, y / hyperbola.semi_imag_axis), y);
}

// Computes x first and takes y from y² = 4 * focal distance * x, so the point is on the parabola
// for any t; the sign of t picks the half. With focal distance 1 and t = 3, x is 9 / 5 = 1.8 and y
// is √7.2, about 2.68.
Zel_Point3D ParabolaPointAlong(const st_parabola& parabola, double t) {
  const double latus_rectum = 4 * parabola.focal_dist;
  const double x = t * t / std::hypot(latus_rectum, t);
  return ConicFrame(parabola.position).Point(x, std::copysign(std::sqrt(latus_rectum * x), t));
}

// Does not check that the point is finite; CurveEvaluator does so for its own calls.
std::optional<Zel_Point3D> AnalyticPoint(const st_record* curve, double t) {
  if (const auto* line = As<st_line>(curve)) return LinePoint(*line, t);
  if (const auto* circle = As<st_circle>(curve)) return st_circle_point_at_angle(*circle, t).point;
  if (const auto* ellipse = As<st_ellipse>(curve)) return st_ellipse_point_at_angle(*ellipse, t).point;
  if (const auto* hyperbola = As<st_hyperbola>(curve)) return HyperbolaPointAtHeight(*hyperbola, t);
  if (const auto* parabola = As<st_parabola>(curve)) return ParabolaPointAlong(*parabola, t);
  return std::nullopt;
}

enum class End { First, Last };

// The pointer refers into the list, so it holds only while the list is neither changed nor
// destroyed.
template <class T>
const T* ElementAt(End end, const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  return end == End::First ? &list.front() : &list.back();
}

std::optional<Zel_Point3D> PointAt(End end, const std::vector<Zel_Point3D>& points) {
  const Zel_Point3D* point = ElementAt(end, points);
  return point ? std::optional(*point) : std::nullopt;
}

// Declared ahead because the wrapper kinds below ask for the end of their inner curve, while
// EndPoint calls them.
std::optional<Zel_Point3D> EndPoint(AnyCurve curve, End end);

std::optional<Zel_Point3D> TrimmedEnd(const st_trimmed_curve& trimmed, End end) {
  // With sense_agreement the first end is trim_1; without it the two change places, so the first
  // end is trim_2.
  const st_trim& trim = (end == End::First) == trimmed.sense_agreement ? trimmed.trim_1 : trimmed.trim_2;
  // A stored point wins over a parameter. With neither, the basis curve is evaluated at 0.
  if (trim.point) return trim.point;
  return st_evaluate_curve(trimmed.basis_curve, trim.parameter.value_or(0.0));
}

// Takes the parent's end and then moves it; without a transformation the parent's end is returned
// as it is.
std::optional<Zel_Point3D> ReplicaEnd(const st_curve_replica& replica, End end) {
  auto point = EndPoint(replica.parent_curve, end);
  if (!point || !replica.transformation) return point;
  const st_transformation& transformation = *replica.transformation;
  if (transformation.two_dimensional) {
    return st_point_to_global(*point, transformation.local_origin,
                              st_build_axes(2, std::nullopt, transformation.axis1));
  }
  st_transform_cartesian_point(transformation, *point);
  return point;
}

std::optional<Zel_Point3D> OffsetEnd(const st_offset_curve& offset, End end) {
  auto point = EndPoint(offset.basis_curve, end);
  if (Zel_Vector3D direction = offset.ref_direction; point && direction.Normalize()) {
    *point += offset.distance * direction;
  }
  return point;
}

// The curve that has the same end as this one, for the kinds that only hand the question on.
const st_record* CurveWithSameEnd(AnyCurve curve, End end) {
  if (const auto* both = curve.Get<st_super_curve>()) {
    // The B-spline form is preferred; the exact curve answers only when there is none.
    return (AnyCurve(both->b_spline_curve) ? both->b_spline_curve : both->exact_curve).get();
  }
  if (const auto* pcurve = curve.Get<st_pcurve>()) {
    // Both ends are asked of the same first item; only the segments of a composite are chosen by
    // end.
    const auto* item = ElementAt(End::First, pcurve->reference_to_curve.items);
    return item ? item->get() : nullptr;
  }
  if (const auto* composite = curve.Get<st_segmented_curve>()) {
    const auto* segment = ElementAt(end, composite->segments);
    return segment ? segment->get() : nullptr;
  }
  if (const auto* segment = curve.Get<st_composite_curve_segment>()) return segment->parent_curve.get();
  if (const auto* on_surface = curve.Get<st_surface_curve>()) return on_surface->curve_3d.get();
  return nullptr;
}

std::optional<Zel_Point3D> EndPoint(AnyCurve curve, End end) {
  const NestingGuard nesting;
  if (!curve || nesting.TooDeep()) return std::nullopt;
  if (const auto* line = curve.Get<st_line>()) return end == End::First ? line->pnt : line->end_pnt;
  if (const auto* polyline = curve.Get<st_polyline>()) return PointAt(end, polyline->points);
  if (const auto* bspline = curve.Get<st_b_spline_curve>()) return PointAt(end, bspline->control_points_list);
  // Closed curves, whose start and end are both the point at angle 0.
  if (curve.kind() == ZEL_TYPE_CIRCLE || curve.kind() == ZEL_TYPE_ELLIPSE) return AnalyticPoint(curve.get(), 0.0);
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return TrimmedEnd(*trimmed, end);
  if (const auto* replica = curve.Get<st_curve_replica>()) return ReplicaEnd(*replica, end);
  if (curve.kind() == ZEL_TYPE_OFFSET_CURVE_3D) return OffsetEnd(*curve.Get<st_offset_curve>(), end);
  if (const auto* parametric = curve.Get<st_parametric_curve>()) {
    return end == End::First ? st_parametric_curve_start_point(*parametric)
                             : st_parametric_curve_end_point(*parametric);
  }
  // Kinds that lead to no other curve yield null here, and the call then returns nothing at the
  // check above.
  return EndPoint(CurveWithSameEnd(curve, end), end);
}

}  // namespace

CurveEvaluator::CurveEvaluator(AnyCurve curve) { Prepare(curve); }

// Sets at most one of the two ways to evaluate. If the nesting is too deep or the kind does not
// fit, neither is set and every call gives nothing.
void CurveEvaluator::Prepare(AnyCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return;
  switch (curve.kind()) {
    case ZEL_TYPE_TRIMMED_CURVE:
      // The trims are not applied: t stays a parameter of the basis curve and may lie outside
      // them.
      Prepare(curve.Get<st_trimmed_curve>()->basis_curve);
      break;
    case ZEL_TYPE_COMPOSITE_CURVE:
      if (const auto& segments = curve.Get<st_composite_curve>()->segments; segments.size() == 1 && segments[0]) {
        Prepare(segments[0]->parent_curve);
      }
      break;
    case ZEL_TYPE_QUASI_UNIFORM_CURVE:
    case ZEL_TYPE_BEZIER_CURVE:
      // The converted spline exists only here, so the member keeps it alive for as long as the
      // evaluator built on it.
      bspline_ = st_curve_to_bspline(curve);
      if (bspline_) bspline_evaluator_.emplace(*bspline_);
      break;
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      bspline_evaluator_.emplace(*curve.Get<st_b_spline_curve>());
      break;
    default:
      // Takes any remaining kind as a borrowed pointer; AnalyticPoint sorts out later which of
      // them it has a formula for.
      analytic_ = curve.get();
  }
}

std::optional<Zel_Point3D> CurveEvaluator::operator()(double t) const {
  if (bspline_evaluator_) return (*bspline_evaluator_)(t);
  const auto point = AnalyticPoint(analytic_, t);
  return point && IsFinite(*point) ? point : std::nullopt;
}

// Repeats the unwrapping, and for some kinds a conversion, at each call; for many parameters of
// one curve, keep a CurveEvaluator.
std::optional<Zel_Point3D> st_evaluate_curve(AnyCurve curve, double t) { return CurveEvaluator(curve)(t); }

std::optional<Zel_Point3D> st_curve_start_point(AnyCurve curve) { return EndPoint(curve, End::First); }

std::optional<Zel_Point3D> st_curve_end_point(AnyCurve curve) { return EndPoint(curve, End::Last); }

// The inverse of LinePoint: drops the point onto the line and divides by the magnitude. From the
// origin along X with magnitude 10, the point (5, 3, 0) gives 0.5. The result is not limited to 0
// to 1, and a magnitude of 0 gives 0 instead of a division by zero.
double st_line_parameter_of_point(const st_line& line, const Zel_Point3D& point) {
  if (line.dir.magnitude == 0.0) return 0.0;
  return Normalized(line.dir.orientation).Dot(point - line.pnt) / line.dir.magnitude;
}

std::optional<CurveProjection> st_project_point_on_curve(const Zel_Point3D& point, AnyCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return std::nullopt;
  switch (curve.kind()) {
    case ZEL_TYPE_LINE:
      return CurveProjection{st_line_parameter_of_point(*curve.Get<st_line>(), point)};
    case ZEL_TYPE_CIRCLE:
      return CurveProjection{st_circle_angle_of_point(*curve.Get<st_circle>(), point)};
    case ZEL_TYPE_ELLIPSE:
      return CurveProjection{st_ellipse_angle_of_point(*curve.Get<st_ellipse>(), point)};
    case ZEL_TYPE_HYPERBOLA:
      return CurveProjection{st_hyperbola_parameter_of_point(*curve.Get<st_hyperbola>(), point)};
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      return st_project_point_on_bspline_curve(point, *curve.Get<st_b_spline_curve>());
    case ZEL_TYPE_TRIMMED_CURVE:
      // The parameter is that of the basis curve and is not held within the trims, which matches
      // how CurveEvaluator reads t.
      return st_project_point_on_curve(point, curve.Get<st_trimmed_curve>()->basis_curve);
    default:
      return std::nullopt;
  }
}

}  // namespace ostrel
