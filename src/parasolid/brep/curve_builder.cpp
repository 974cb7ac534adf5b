/*
 * Turns a kernel curve into a toolkit line, ellipse or NURBS curve by reading its form, scaling it
 * and giving the result a kernel tag as identity. BuildBrepEdgeCurves is the entry for an edge: it
 * takes the edge's stretch, picks an exact builder by curve class, then makes a NURBS curve of the
 * same stretch. B-spline results run through NurbsOfBcurve, whichever builder starts them.
 * Failures travel as codes, and Built turns a refusal by the toolkit into one.
 */
#include "parasolid/brep/curve_builder.h"

#include "kernel/pk/topology.h"
#include "parasolid/curve_conversion.h"
#include "parasolid/model_units.h"
#include "records/bridges/spline_records.h"
#include "runtime/config.h"
#include "toolkit/curves/conics.h"
#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/polyline.h"

namespace ostrel {
namespace {

// The null test has to come before WithIdentity, which throws for null; here a refusal becomes a
// code instead.
BuiltCurve Built(const Zel_SmartPtr<Zel_Curve>& curve, PK_ENTITY_t identity) {
  return curve ? BuiltCurve{PK_ERROR_no_errors, WithIdentity(curve, identity)} : BuiltCurve{kPkNothingMade};
}

// The identity is separate from the B-curve that is read: BuildBrepNurbsCurve passes the B-curve
// it made, BuildBrepProceduralCurve the curve it approximates.
BuiltCurve NurbsOfBcurve(PK_ENTITY_t bcurve, PkCurveSpace space, PK_ENTITY_t identity) {
  const PkResult<PK_BCURVE_sf_t> form = PK_BCURVE_ask(bcurve);
  if (!form) return {form.error};
  const Ref<st_b_spline_curve> spline = SplineRecord(form.value, space);
  st_reparameterize_curve(spline);
  return Built(Zel_NurbsCurve::Create(ToSplineData(*spline)), identity);
}

BuiltCurve BuildExactCurve(const PkStretch& stretch) {
  switch (PK_ENTITY_ask_class(stretch.curve).value) {
    case PK_CLASS_line:
      // A line has no ends of its own, so it needs an interval, taken from the edge's ends when
      // the stretch has none. Circles and ellipses are built whole and drop it.
      return BuildBrepLine(stretch.curve, stretch.interval.value_or(IntervalOfEnds(stretch)));
    case PK_CLASS_circle:
      return BuildBrepCircle(stretch.curve);
    case PK_CLASS_ellipse:
      return BuildBrepEllipse(stretch.curve);
    case PK_CLASS_icurve:
    case PK_CLASS_spcurve:
      return BuildBrepProceduralCurve(stretch.curve, stretch.interval);
    case PK_CLASS_bcurve:
      return BuildBrepNurbsCurve(stretch.curve, stretch.interval);
    default:
      return {kPkNothingMade};
  }
}

}  // namespace

BuiltCurve BuildBrepNurbsCurve(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval, PkCurveSpace space) {
  const PK_INTERVAL_t range = interval ? *interval : PK_CURVE_ask_interval(curve).value;
  const PkResult<PkMadeBcurve> made = MakePkBcurve(curve, range, CurrentOptions().xmt.curve_to_nubs == 0);
  // Without a made B-curve the source itself is asked, which works only when it is one; the
  // interval is then not applied.
  return NurbsOfBcurve(made ? made->bcurve : curve, space, made->bcurve);
}

BuiltCurve BuildBrepProceduralCurve(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval) {
  const PkResult<PkMadeBcurve> made = ApproximatePkCurve(curve, interval);
  return made ? NurbsOfBcurve(made->bcurve, PkCurveSpace::Model, curve) : BuiltCurve{made.error};
}

BuiltCurve BuildBrepLine(PK_ENTITY_t line, PK_INTERVAL_t interval) {
  const PkResult<PK_LINE_sf_t> form = PK_LINE_ask(line);
  if (!form) return {form.error};
  // The scale applies after the parameter: from the origin along x, t = 0.05 with a scale of 1000
  // gives x = 50.
  const auto point_at = [&](double t) { return (form->location + form->axis * t) * KernelLengthScale(); };
  return Built(Zel_Polyline::Create(point_at(interval.low), point_at(interval.high)), line);
}

BuiltCurve BuildBrepCircle(PK_ENTITY_t circle) {
  st_circle record;
  if (const int answer = ConvertPkCircle(circle, record); answer != PK_ERROR_no_errors) return {answer};
  const st_axis2_placement& frame = record.position;
  return Built(Zel_Ellipse::CreateCircle(frame.location, frame.axis, frame.ref_direction, record.radius), circle);
}

BuiltCurve BuildBrepEllipse(PK_ENTITY_t ellipse) {
  st_ellipse record;
  if (const int answer = ConvertPkEllipse(ellipse, record); answer != PK_ERROR_no_errors) return {answer};
  const st_axis2_placement& frame = record.position;
  return Built(
      Zel_Ellipse::Create(frame.location, frame.axis, frame.ref_direction, record.semi_axis_1, record.semi_axis_2),
      ellipse);
}

BrepEdgeCurves BuildBrepEdgeCurves(PK_ENTITY_t edge) {
  const PkStretch stretch = StretchOf(edge);
  BrepEdgeCurves curves;
  if (const auto& config = GetCurrentConfig()) {
    config->transformation.any_curve_to_nurbc = 1;
    config->xmt.read_spline_crv = 1;
  } else {
    curves.exact = BuildExactCurve(stretch).value;
  }
  curves.nurbs = BuildBrepNurbsCurve(stretch.curve, stretch.interval).value;
  // A second try over the interval between the edge's ends, for a stretch whose own interval is
  // absent or gave no curve.
  if (!curves.nurbs) curves.nurbs = BuildBrepNurbsCurve(stretch.curve, IntervalOfEnds(stretch)).value;
  return curves;
}

}  // namespace ostrel
