/*
 * Has the kernel turn curves into B-curves and copies their standard form into spline records. The
 * attempts go from strict to lenient: the wanted interval at the finest tolerance, then looser
 * tolerances or a mended interval, and at last the whole curve. The converters that fill a select
 * delete the B-curve once it is copied, while MakePkBcurve and ApproximatePkCurve hand the kernel
 * entity itself to their caller.
 */
#include "parasolid/spline_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "kernel/pk/geometry.h"
#include "kernel/pk/topology.h"
#include "parasolid/model_units.h"
#include "records/bridges/irit_bridge.h"
#include "records/curves.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using Made = PkResult<PkMadeBcurve>;

constexpr double kFirstTolerance = 1e-7;
constexpr std::array kLooserTolerances = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1};

Made MakeBcurve(PK_ENTITY_t curve, PK_INTERVAL_t interval, bool exact, double tolerance) {
  return PK_CURVE_make_bcurve(curve, interval, {.cubic = false, .exact = exact, .tolerance = tolerance});
}

// Stops at the first tolerance that the kernel accepts. When all are refused, the answer carries
// the error of the last and loosest attempt, which ApproximatePkCurve goes on to examine.
Made MakeLoosely(PK_ENTITY_t curve, PK_INTERVAL_t interval, bool exact) {
  Made made;
  for (const double tolerance : kLooserTolerances) {
    made = MakeBcurve(curve, interval, exact, tolerance);
    if (made) break;
  }
  return made;
}

// The weights of a short arc of a huge conic differ from 1 by less than rounding disturbs them.
bool IsShortArcOfHugeConic(PK_ENTITY_t curve, PK_INTERVAL_t interval) {
  constexpr double kShortAngle = 0.01;
  constexpr double kHugeRadius = 10.0;
  // The parameter of a circle or an ellipse is an angle in radians. An arc of 0.005 on a radius of
  // 20 qualifies: as a rational quadratic its middle weight is cos(0.0025), about 0.999997.
  if (!(std::abs(interval.high - interval.low) < kShortAngle)) return false;
  const PK_CLASS_t curve_class = PK_ENTITY_ask_class(curve).value;
  if (curve_class == PK_CLASS_circle) return std::abs(PK_CIRCLE_ask(curve)->radius) > kHugeRadius;
  if (curve_class != PK_CLASS_ellipse) return false;
  const PK_ELLIPSE_sf_t ellipse = PK_ELLIPSE_ask(curve).value;
  return std::max(std::abs(ellipse.first_radius), std::abs(ellipse.second_radius)) > kHugeRadius;
}

int FillFromBcurve(PK_ENTITY_t bcurve, st_curve_select& select, std::optional<PK_INTERVAL_t> trims,
                   PkCurveSpace space) {
  const PkResult<PK_BCURVE_sf_t> form = PK_BCURVE_ask(bcurve);
  if (!form) return form.error;
  // The select is not touched on this way out; the public converters have emptied it beforehand,
  // so it stays empty.
  if (form->degree == 0 || form->knots.empty()) return kPkNothingMade;

  select.entity = SplineRecord(form.value, space);
  // Trims come along only when the curve itself was read uncut. A B-curve made over an interval
  // already ends where it should.
  if (trims) {
    select.entity = st_new_trimmed_curve(st_new_curve_select(select.entity), st_trim::AtParameter(trims->low),
                                         st_trim::AtParameter(trims->high));
  }
  if (IsBsplineCurveUnclamped(select)) ClampBsplineCurve(select);
  return PK_ERROR_no_errors;
}

int FillFromMade(const Made& made, st_curve_select& select, PkCurveSpace space) {
  const int answer = FillFromBcurve(made->bcurve, select, std::nullopt, space);
  // The B-curve was made for this one conversion and the record holds its own copy of the numbers,
  // so it is deleted whether or not the filling succeeded.
  PK_GEOM_delete_single(made->bcurve);
  return answer;
}

}  // namespace

Ref<st_b_spline_curve> SplineRecord(const PK_BCURVE_sf_t& form, PkCurveSpace space) {
  const auto size = static_cast<std::size_t>(form.vertex_dim);
  // The kernel's vertex size includes the weight: a rational curve in space has size 4 and 3
  // coordinates, one in a parameter plane has size 3 and 2 coordinates.
  const std::size_t coordinates = size - (form.is_rational ? 1 : 0);
  const bool in_model = space == PkCurveSpace::Model;
  const double scale = in_model ? KernelLengthScale() : 1.0;

  Ref<st_b_spline_curve> spline = st_new_rational_b_spline_curve_with_knots();
  spline->degree = form.degree;
  spline->control_points_list.reserve(form.vertices.size() / size);
  spline->weights_data.reserve(form.vertices.size() / size);
  for (std::span<const double> vertex = form.vertices; vertex.size() >= size; vertex = vertex.subspan(size)) {
    const double weight = form.is_rational ? vertex[coordinates] : 1.0;
    // With two coordinates, vertex[2] would be the weight or belong to the next vertex, so z is
    // then 0.
    const Zel_Point3D point(vertex[0], vertex[1], in_model && coordinates > 2 ? vertex[2] : 0.0);
    // The kernel stores rational coordinates already multiplied by their weight, the record stores
    // them plain. At a scale of 1000 the vertex (2, 4, 6, 2) becomes the point (1000, 2000, 3000)
    // with weight 2.
    spline->control_points_list.push_back(point * scale / weight);
    spline->weights_data.push_back(weight);
  }
  spline->knots.assign(form.knots.begin(), form.knots.end());
  spline->knot_multiplicities.assign(form.knot_mults.begin(), form.knot_mults.end());
  spline->closed_curve = LogicalOf(form.is_closed);
  spline->periodic = LogicalOf(form.is_periodic);
  spline->self_intersect = LogicalOf(form.self_intersecting);
  return spline;
}

PkResult<PkMadeBcurve> MakePkBcurve(PK_ENTITY_t curve, PK_INTERVAL_t interval, bool exact) {
  const Made made = MakeBcurve(curve, interval, exact, kFirstTolerance);
  return made ? made : MakeLoosely(curve, interval, exact);
}

PkResult<PkMadeBcurve> ApproximatePkCurve(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval) {
  const PK_INTERVAL_t range = interval ? *interval : PK_CURVE_ask_interval(curve).value;
  // An end that should be 0 may have been found a hair outside the curve.
  const auto snapped = [](double t) { return std::abs(t) < 1e-5 ? 0.0 : t; };

  Made made = MakeBcurve(curve, range, false, kFirstTolerance);
  // Snapping turns an interval from -0.000003 to 2 into 0 to 2. It is tried at the fine tolerance
  // before any precision is given up.
  if (!made) made = MakeBcurve(curve, {snapped(range.low), snapped(range.high)}, false, kFirstTolerance);
  if (!made) made = MakeLoosely(curve, range, false);
  // This looks at the error of the loosest attempt. If the kernel still objects to a parameter,
  // tolerance is not the obstacle, so the interval is dropped.
  if (made.error == PK_ERROR_bad_parameter) {
    made = MakeBcurve(curve, PK_CURVE_ask_interval(curve).value, false, kFirstTolerance);
  }
  return made;
}

int ConvertPkCurveToBspline(PK_ENTITY_t curve, st_curve_select& select, std::optional<PK_INTERVAL_t> interval,
                            PkCurveSpace space) {
  select.entity.reset();
  PK_INTERVAL_t range = interval ? *interval : PK_CURVE_ask_interval(curve).value;
  // An exact form is asked for only if the option allows it; a short arc of a huge conic is
  // approximated even then.
  const bool exact = CurrentOptions().xmt.curve_to_nubs == 0 && !IsShortArcOfHugeConic(curve, range);

  Made made = MakePkBcurve(curve, range, exact);
  if (!made) {
    // An interval from 5 to 2 is retried as 2 to 5. The swapped ends also serve as the trims if
    // the curve has to be read uncut below.
    if (range.low > range.high) std::swap(range.low, range.high);
    made = MakeBcurve(curve, range, exact, kLooserTolerances.back());
  }
  if (!made) made = MakeBcurve(curve, PK_CURVE_ask_interval(curve).value, exact, kLooserTolerances.back());
  // The last resort reads the curve itself as a B-curve. For a curve of another class that read
  // fails, and its error is the answer.
  return made ? FillFromMade(made, select, space) : FillFromBcurve(curve, select, range, space);
}

int ConvertPkProceduralCurve(PK_ENTITY_t curve, st_curve_select& select, std::optional<PK_INTERVAL_t> interval) {
  select.entity.reset();
  const Made made = ApproximatePkCurve(curve, interval);
  return made ? FillFromMade(made, select, PkCurveSpace::Model) : made.error;
}

}  // namespace ostrel
