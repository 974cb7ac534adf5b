/*
 * Turns an edge, or a curve between two points, into curve records. Curve, interval and ends are
 * first gathered into one stretch; the exact form is made from that, and only then is it decided
 * whether a B-spline is needed too, because the decision looks at what the exact form became.
 * Kernel lengths are scaled to the model's unit as the records are filled, while parameters and
 * directions pass unscaled. A curve that gave at least one form is counted in the registry,
 * without a record.
 */
#include "parasolid/curve_conversion.h"

#include <array>
#include <optional>

#include "kernel/pk/geometry.h"
#include "kernel/pk/topology.h"
#include "parasolid/converted_entities.h"
#include "parasolid/model_units.h"
#include "parasolid/spline_conversion.h"
#include "records/geometry/curves/conics.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

bool TrimsCurves() { return CurrentOptions().xmt.trimmed_curve == 1; }

// Without trimming, the line keeps the kernel's own location and a second point one unit along the
// axis. Its direction carries the length of the stretch in both cases: with a scale of 1000, ends
// 0.05 apart give a magnitude of 50.
Ref<st_record> LineForm(const PkStretch& stretch) {
  const Ref<st_line> line = st_new_line();
  if (ConvertPkLine(stretch.curve, *line) != PK_ERROR_no_errors) return nullptr;
  const Zel_Point3D start = stretch.ends[0] * KernelLengthScale();
  const Zel_Point3D end = stretch.ends[1] * KernelLengthScale();
  if (TrimsCurves()) {
    line->pnt = start;
    line->end_pnt = end;
  }
  line->dir.magnitude = Distance(start, end);
  return line;
}

// Circle and ellipse differ only in the functions that read and evaluate them, so these come in as
// arguments. The conic is already in the model's unit when it is evaluated, and the trim points
// need no scaling of their own.
template <typename Conic>
Ref<st_record> ConicForm(const PkStretch& stretch, int (*convert)(PK_ENTITY_t, Conic&),
                         CurvePointAndDerivative (*evaluate)(const Conic&, double)) {
  const Ref<Conic> conic = MakeRecord<Conic>();
  if (convert(stretch.curve, *conic) != PK_ERROR_no_errors) return nullptr;
  if (!TrimsCurves()) return conic;
  // Without an interval the trim covers the full turn, and both trim points fall on the same
  // place.
  const PK_INTERVAL_t angles = stretch.interval.value_or(PK_INTERVAL_t{0, kTwoPi});
  const auto trim_at = [&](double angle) {
    return st_trim{.parameter = angle, .point = evaluate(*conic, angle).point};
  };
  // The trims go from the low to the high parameter and ignore the direction of the edge, which
  // stays in the stretch.
  return st_new_trimmed_curve(st_new_curve_select(conic), trim_at(angles.low), trim_at(angles.high));
}

void MakeExactForm(const PkStretch& stretch, st_curve_select& exact) {
  switch (PK_ENTITY_ask_class(stretch.curve).value) {
    case PK_CLASS_line:
      exact.entity = LineForm(stretch);
      break;
    case PK_CLASS_circle:
      exact.entity = ConicForm(stretch, ConvertPkCircle, st_circle_point_at_angle);
      break;
    case PK_CLASS_ellipse:
      exact.entity = ConicForm(stretch, ConvertPkEllipse, st_ellipse_point_at_angle);
      break;
    case PK_CLASS_bcurve:
      // Here the exact form is itself a B-spline, written into the exact select.
      ConvertPkCurveToBspline(stretch.curve, exact, stretch.interval);
      break;
    case PK_CLASS_icurve:
    case PK_CLASS_spcurve:
      ConvertPkProceduralCurve(stretch.curve, exact, stretch.interval);
      break;
    default:
      // An empty select is the sign for WantsSplineForm that the B-spline has to stand in.
      exact.entity.reset();
  }
}

// The test for an entity must come first, since the kind is asked only of a filled select. A
// trimmed conic has a kind of its own and does not ask for a B-spline by itself.
bool WantsSplineForm(const st_curve_select& exact) {
  return !exact.entity || exact.kind() == ZEL_TYPE_CIRCLE || exact.kind() == ZEL_TYPE_ELLIPSE ||
         CurrentOptions().xmt.read_spline_crv != 0;
}

}  // namespace

PkResult<Zel_Point3D> PositionOf(PK_ENTITY_t vertex) { return PK_POINT_ask(PK_VERTEX_ask_point(vertex).value); }

PkStretch StretchOf(PK_ENTITY_t edge) {
  if (const PkResult<PkEdgeGeometry> geometry = PK_EDGE_ask_geometry(edge)) {
    return {geometry->curve, geometry->interval, geometry->ends, geometry->forward};
  }
  const std::array<PK_ENTITY_t, 2> vertices = PK_EDGE_ask_vertices(edge).value;
  PkStretch stretch{.curve = PK_EDGE_ask_curve(edge).value,
                    .ends = {PositionOf(vertices[0]).value, PositionOf(vertices[1]).value},
                    .forward = PK_EDGE_ask_oriented_curve(edge)->forward};
  // If this fails too, the interval stays empty, which ConicForm reads as a full turn.
  if (const PkResult<PK_INTERVAL_t> whole = PK_CURVE_ask_interval(stretch.curve)) stretch.interval = whole.value;
  return stretch;
}

// An end that lies before the start means that the edge crosses the seam of a conic.
PK_INTERVAL_t IntervalOfEnds(const PkStretch& stretch) {
  const double start = PK_CURVE_parameterise_vector(stretch.curve, stretch.ends[0]).value;
  const double end = PK_CURVE_parameterise_vector(stretch.curve, stretch.ends[1]).value;
  // A start at 6.0 and an end at 0.5 give 6.0 to about 6.783. The margin of 0.001 keeps an end
  // that falls short of the start only by rounding, such as 0.9995 after 1.0, from gaining a whole
  // turn.
  return {start, end < start - 0.001 ? end + kTwoPi : end};
}

void ConvertPkEdgeToCurve(PK_ENTITY_t edge, st_curve_select& bspline, st_curve_select& exact) {
  const PkStretch stretch = StretchOf(edge);
  // Both are cleared first, so that nothing the caller left in them can pass for a result.
  bspline.entity.reset();
  exact.entity.reset();
  if (CurrentOptions().transformation.any_curve_to_nurbc != 1) {
    MakeExactForm(stretch, exact);
  } else if (GetCurrentConfig()) {
    GetCurrentConfig()->xmt.read_spline_crv = 1;
  }
  // The first attempt is part of the condition and runs only if the form is wanted. When it fails,
  // a second one takes its interval from the positions of the ends.
  if (WantsSplineForm(exact) &&
      ConvertPkCurveToBspline(stretch.curve, bspline, stretch.interval) != PK_ERROR_no_errors) {
    ConvertPkCurveToBspline(stretch.curve, bspline, IntervalOfEnds(stretch));
  }
  if (bspline.entity || exact.entity) RegisterKernelEntity(stretch.curve);
}

void ConvertPkCurveBetweenPoints(PK_ENTITY_t curve, st_curve_select& bspline, st_curve_select& exact,
                                 const Zel_Point3D& start, const Zel_Point3D& end, bool use_points) {
  PkStretch stretch{.curve = curve, .ends = {start, end}};
  if (use_points) {
    // When the kernel finds no interval between the points, the stretch goes on without one, as if
    // the points were not to be used.
    if (const auto between = PK_CURVE_find_vector_interval(curve, start, end)) stretch.interval = between.value;
  }
  bspline.entity.reset();
  MakeExactForm(stretch, exact);
  if (WantsSplineForm(exact)) ConvertPkCurveToBspline(curve, bspline, stretch.interval);
  if (bspline.entity || exact.entity) RegisterKernelEntity(curve);
}

int ConvertPkLine(PK_ENTITY_t line, st_line& record) {
  const PkResult<PK_LINE_sf_t> form = PK_LINE_ask(line);
  if (!form) return form.error;
  record.pnt = form->location * KernelLengthScale();
  record.dir = {form->axis, 1.0};
  // The axis is added unscaled, so the second point lies one model unit away. LineForm overwrites
  // it when it trims.
  record.end_pnt = record.pnt + form->axis;
  return PK_ERROR_no_errors;
}

int ConvertPkCircle(PK_ENTITY_t circle, st_circle& record) {
  const PkResult<PK_CIRCLE_sf_t> form = PK_CIRCLE_ask(circle);
  if (!form) return form.error;
  record.position = PlacementOf(form->basis_set);
  record.radius = form->radius * KernelLengthScale();
  return PK_ERROR_no_errors;
}

int ConvertPkEllipse(PK_ENTITY_t ellipse, st_ellipse& record) {
  const PkResult<PK_ELLIPSE_sf_t> form = PK_ELLIPSE_ask(ellipse);
  if (!form) return form.error;
  record.position = PlacementOf(form->basis_set);
  record.semi_axis_1 = form->first_radius * KernelLengthScale();
  record.semi_axis_2 = form->second_radius * KernelLengthScale();
  return PK_ERROR_no_errors;
}

// Only the origin is a length. The two directions must keep their size and are passed on unscaled.
st_axis2_placement PlacementOf(const PK_AXIS2_sf_t& axes) {
  return {.location = axes.location * KernelLengthScale(), .ref_direction = axes.ref_direction, .axis = axes.axis};
}

}  // namespace ostrel
