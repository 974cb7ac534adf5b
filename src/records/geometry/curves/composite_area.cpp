// The signed area of a contour, by whose sign its orientation is told.
#include <cmath>
#include <cstddef>

#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/conversion/restriction.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/discretisation.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {
namespace {

// From this many control points on, a B-spline is sampled at a fixed number of points instead of span by span.
constexpr std::size_t kDenseControlPoints = 1000;
// Trims this near to the ends of a B-spline leave it whole.
constexpr double kUntrimmedTolerance = 0.001;

double PolygonTerm(AnyCurve curve) { return st_polyline_area_term(CurveControlPoints(curve)); }

double UniformTerm(AnyCurve curve, const ParameterRange& range) {
  return PolygonTerm(st_sample_curve_uniform(curve, range.start, range.end));
}

// A composite of one segment is sampled over the range of the curve inside it.
ParameterRange SampledRange(AnyCurve curve) {
  if (const auto* composite = curve.Get<st_composite_curve>();
      composite && composite->segments.size() == 1 && composite->segments[0]) {
    curve = composite->segments[0]->parent_curve;
  }
  if (curve.kind() == ZEL_TYPE_ELLIPSE) return kFullTurn;
  return st_curve_parameter_range(curve).value_or(ParameterRange{});
}

// Straight kinds need only their own points. A trimmed curve is converted and then judged again as
// the resulting B-spline; if the conversion fails, it is sampled uniformly like the remaining
// kinds.
double SampledTerm(AnyCurve curve) {
  if (curve.kind() == ZEL_TYPE_LINE || curve.kind() == ZEL_TYPE_POLYLINE) return PolygonTerm(curve);
  if (curve.kind() == ZEL_TYPE_TRIMMED_CURVE) {
    if (const auto bspline = st_curve_to_bspline_default(curve)) return SampledTerm(bspline);
  }
  if (curve.kind() == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS &&
      st_curve_control_point_count(curve) < kDenseControlPoints) {
    return PolygonTerm(st_bspline_to_polyline_samples(*curve.Get<st_b_spline_curve>()));
  }
  return UniformTerm(curve, SampledRange(curve));
}

// The control polygon belongs to the whole spline and would count the parts that are trimmed away,
// so a spline that is really trimmed is sampled over the part that is left. With a whole range of
// 0 to 1, a start trim at 0.0005 still uses the polygon, one at 0.01 does not.
double TrimmedBsplineTerm(AnyCurve bspline, const st_trim& start, const st_trim& end) {
  const ParameterRange whole = SampledRange(bspline);
  // A trim without a parameter leaves that end where the whole curve has it.
  const ParameterRange part{start.parameter.value_or(whole.start), end.parameter.value_or(whole.end)};
  const bool untrimmed =
      std::abs(part.start - whole.start) < kUntrimmedTolerance && std::abs(part.end - whole.end) < kUntrimmedTolerance;
  return untrimmed ? PolygonTerm(bspline) : UniformTerm(bspline, part);
}

double ControlPolygonTerm(AnyCurve curve, const st_trim& start, const st_trim& end) {
  switch (curve.kind()) {
    case ZEL_TYPE_LINE: {
      const st_line& line = *curve.Get<st_line>();
      // A trim point takes the place of the stored end; a trim without one keeps it.
      const Zel_Point3D ends[] = {start.point.value_or(line.pnt), end.point.value_or(line.end_pnt)};
      return st_polyline_area_term(ends);
    }
    case ZEL_TYPE_CIRCLE:
      // The trims go into the conversion of a conic, so the resulting polygon covers only the arc
      // between them.
      return PolygonTerm(st_circle_to_bspline(*curve.Get<st_circle>(), start, end));
    case ZEL_TYPE_ELLIPSE:
      return PolygonTerm(st_ellipse_to_bspline(*curve.Get<st_ellipse>(), start, end));
    case ZEL_TYPE_HYPERBOLA:
      return PolygonTerm(st_hyperbola_to_bspline(*curve.Get<st_hyperbola>(), start, end));
    case ZEL_TYPE_PARABOLA:
      return PolygonTerm(st_parabola_to_bspline(*curve.Get<st_parabola>(), start, end));
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      return TrimmedBsplineTerm(curve, start, end);
    case ZEL_TYPE_POLYLINE:
    case ZEL_TYPE_UNIFORM_CURVE:
    case ZEL_TYPE_QUASI_UNIFORM_CURVE:
    case ZEL_TYPE_BEZIER_CURVE:
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
      return PolygonTerm(curve);
    default:
      // Kinds without a control polygon of their own, a nested composite among them, add nothing
      // to the sum.
      return 0.0;
  }
}

// The trims of a trimmed curve are handed on with its basis curve; other curves are taken with
// empty trims.
double ExactTerm(AnyCurve curve) {
  const auto* trimmed = curve.Get<st_trimmed_curve>();
  return trimmed ? ControlPolygonTerm(trimmed->basis_curve, trimmed->trim_1, trimmed->trim_2)
                 : ControlPolygonTerm(curve, {}, {});
}

// Works on a composite of its own, so the bridges never enter the caller's list; the curves
// themselves are shared and only read.
double SumOverClosedContour(const st_segmented_curve& composite, double (*term)(AnyCurve)) {
  st_composite_curve contour;
  contour.segments = composite.segments;
  // The loop below reads the curve of each segment without a check, so empty ones must go first.
  st_remove_null_segments(contour);
  // Only for a closed contour does the sum of the terms give the enclosed area; an open one would
  // include the strip down to the x axis.
  st_bridge_composite_curve_gaps(contour);
  double sum = 0.0;
  for (const auto& segment : contour.segments) sum += term(segment->parent_curve);
  return sum;
}

}  // namespace

double st_polyline_area_term(std::span<const Zel_Point3D> points) {
  double sum = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // The trapezoid between an edge and the x axis, negative for an edge that runs towards smaller
    // x. The unit square (0,0), (1,0), (1,1), (0,1), (0,0) gets -1 from its top edge and 0 from
    // the others. The polygon is not closed here: its first point must be repeated at the end.
    sum += (points[i].y + points[i - 1].y) * (points[i].x - points[i - 1].x) / 2;
  }
  return sum;
}

double st_composite_curve_area(const st_segmented_curve& composite) {
  return SumOverClosedContour(composite, SampledTerm);
}

// Control points may lie off a curved edge, so the size can differ from the sampled area.
double st_composite_curve_area_exact(const st_segmented_curve& composite) {
  return SumOverClosedContour(composite, ExactTerm);
}

}  // namespace ostrel
