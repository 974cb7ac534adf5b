// Any curve as a rational B-spline curve with knots.
#include "records/geometry/conversion/curve_to_bspline.h"

#include <cmath>
#include <optional>
#include <utility>

#include "records/bridges/kit_curves.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/conversion/restriction.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/evaluation.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

using Bspline = Ref<st_b_spline_curve>;

// Trims that are closer leave nothing to refit.
constexpr double kShortestRefit = 1e-4;

// Writes into the record itself, so it must be given one that the input does not hold. Null passes
// through.
Bspline WithHeader(Bspline bspline, const st_header& header) {
  if (bspline) bspline->header = header;
  return bspline;
}

// A new record for a line, a polyline or a B-spline of a definite kind; else null.
Bspline Rewritten(AnyCurve curve) {
  // Used only in the B-spline cases below, where the kind guarantees that it is set.
  const auto* bspline = curve.Get<st_b_spline_curve>();
  switch (curve.kind()) {
    case ZEL_TYPE_LINE:
      return st_line_to_bspline(*curve.Get<st_line>());
    case ZEL_TYPE_POLYLINE:
      // The B-spline conversions take over the source's header themselves. A line's header is left
      // to the caller.
      return WithHeader(st_polyline_to_bspline(*curve.Get<st_polyline>()), curve->header);
    case ZEL_TYPE_UNIFORM_CURVE:
      return st_uniform_curve_to_bspline(*bspline);
    case ZEL_TYPE_QUASI_UNIFORM_CURVE:
      return st_quasi_uniform_curve_to_bspline(*bspline);
    case ZEL_TYPE_BEZIER_CURVE:
      return st_bezier_curve_to_bspline(*bspline);
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
      return st_bspline_curve_with_knots_to_bspline(*bspline);
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE:
      return st_rational_bspline_curve_to_bspline(*bspline);
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      // Copied although the form is right already, because callers may set the header of the
      // result or hand it on as their own.
      return CopyRecord(*bspline);
    default:
      return nullptr;
  }
}

// Null for an empty composite, for several segments and for a single null one. The pointer is
// borrowed from the composite.
const st_curve_select* OnlySegment(const st_composite_curve& composite) {
  return composite.segments.size() == 1 && composite.segments[0] ? composite.segments[0]->parent_curve.get() : nullptr;
}

// The transformation changes the curve in place, so a parent that already has the final form must
// be copied first, or the replica would move its parent. A missing or two-dimensional
// transformation leaves the parent's shape as it is. With nested replicas the inner transformation
// is applied first.
Bspline ReplicaToBspline(const st_curve_replica& replica) {
  Bspline bspline = Unshared(st_curve_to_bspline_status(replica.parent_curve));
  if (bspline && replica.transformation && !replica.transformation->two_dimensional) {
    st_transform_entity(*replica.transformation, *bspline);
  }
  return bspline;
}

bool IsOpenConic(AnyCurve curve) { return curve.kind() == ZEL_TYPE_HYPERBOLA || curve.kind() == ZEL_TYPE_PARABOLA; }

// The basis must be a hyperbola or a parabola, as the second cast is used untested. The trims go
// in as they stand, since both conversions sort them by parameter.
Bspline TrimmedOpenConicToBspline(const st_trimmed_curve& trimmed) {
  if (const auto* hyperbola = HeldAs<st_hyperbola>(trimmed.basis_curve)) {
    return st_hyperbola_to_bspline(*hyperbola, trimmed.trim_1, trimmed.trim_2);
  }
  return st_parabola_to_bspline(*HeldAs<st_parabola>(trimmed.basis_curve), trimmed.trim_1, trimmed.trim_2);
}

// The trims from the start of the arc to its end. An arc against the sense of its circle or ellipse is the part
// that runs with it from the second trim to the first.
std::pair<const st_trim&, const st_trim&> ArcTrims(const st_trimmed_curve& trimmed) {
  if (trimmed.sense_agreement) return {trimmed.trim_1, trimmed.trim_2};
  // With trims at 90 and 0 degrees against the sense, the arc is the quarter from 0 to 90.
  // Unswapped, it would be the three quarters from 90 to 360.
  return {trimmed.trim_2, trimmed.trim_1};
}

Bspline TrimmedToExactBspline(const st_trimmed_curve& trimmed) {
  const AnyCurve basis = trimmed.basis_curve;
  if (IsOpenConic(basis)) return TrimmedOpenConicToBspline(trimmed);
  const auto [start, end] = ArcTrims(trimmed);
  if (const auto* ellipse = basis.Get<st_ellipse>()) return st_ellipse_to_bspline(*ellipse, start, end);
  if (const auto* circle = basis.Get<st_circle>()) return st_circle_to_bspline(*circle, start, end);
  // Bases other than conics are cut by the kit. This result takes the trimmed curve's header,
  // whereas an ellipse's arc keeps the header of the ellipse.
  return WithHeader(ExtractCurveInterval(trimmed), trimmed.header);
}

// Tries in turn a direct cut of the basis, a refit, and the kit's interval; the first to give a
// curve wins.
Bspline TrimmedToBsplineInRange(const st_trimmed_curve& trimmed, const ArcSampling& sampling) {
  if (IsOpenConic(trimmed.basis_curve)) return TrimmedOpenConicToBspline(trimmed);
  // A B-spline of any kind is cut, not refitted: a refit smooths a break at a knot.
  if (Bspline piece = TrimmedCurveToBspline(trimmed)) return piece;
  return st_trimmed_curve_to_bspline_or_interval(trimmed, sampling);
}

// A point on a B-spline of any kind lies where it lies on `whole`, which has the basis's parameters.
std::optional<double> TrimParameter(const st_trim& trim, AnyCurve basis, const st_b_spline_curve& whole) {
  // A given parameter wins over a point. A trim with neither returns empty here, and CutToTrims
  // then uses the end of the curve.
  if (trim.parameter || !trim.point) return trim.parameter;
  if (basis.Get<st_b_spline_curve>()) return st_project_point_on_bspline_curve(*trim.point, whole).parameter;
  const auto projection = st_project_point_on_curve(*trim.point, basis);
  return projection ? std::optional(projection->parameter) : std::nullopt;
}

// `whole` is the converted basis. A trim that gives no parameter leaves its end uncut. Nothing for a trim that is no
// number, or when the trims are too close to refit and the kit cannot cut the piece either.
Bspline CutToTrims(Bspline whole, const st_trimmed_curve& trimmed) {
  // The first and last knots are read below, so there must be some. Null arrives here when the
  // basis is of a kind that Rewritten does not handle.
  if (!whole || whole->knots.empty()) return nullptr;
  const auto first = TrimParameter(trimmed.trim_1, trimmed.basis_curve, *whole);
  const auto second = TrimParameter(trimmed.trim_2, trimmed.basis_curve, *whole);
  const double start = first.value_or(whole->knots.front());
  const double end = second.value_or(whole->knots.back());
  // Must come before the comparison below: a NaN would make it false and send the trims to the
  // kit.
  if (!std::isfinite(start) || !std::isfinite(end)) return nullptr;
  // The sign is ignored, so descending trims are passed on in that order. Trims at 0.5 and 0.50005
  // are only 0.00005 apart and go to the kit instead.
  if (std::abs(end - start) >= kShortestRefit) return st_restrict_bspline_curve(*whole, start, end);
  return ExtractCurveInterval(trimmed);
}

}  // namespace

// Drops the status, so the result may be the input's own record with nothing to show it. Callers
// that mean to change the curve need st_curve_to_bspline_status.
Ref<st_b_spline_curve> st_curve_to_bspline(AnyCurve curve) { return st_curve_to_bspline_status(curve).bspline; }

// Calls itself for the parent of a replica and for the only segment of a composite; the guard
// stops chains that are too deep or circular. A null curve counts as failed.
BsplineConversion<st_b_spline_curve> st_curve_to_bspline_status(AnyCurve curve) {
  const NestingGuard nesting;
  if (!curve || nesting.TooDeep()) return {};
  const st_header& header = curve->header;
  switch (curve.kind()) {
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      return OwnRecord(*curve.Get<st_b_spline_curve>());
    case ZEL_TYPE_CIRCLE:
      return NewOrFailed(WithHeader(st_circle_to_bspline(*curve.Get<st_circle>()), header));
    case ZEL_TYPE_ELLIPSE:
      return NewOrFailed(st_ellipse_to_bspline(*curve.Get<st_ellipse>()));
    case ZEL_TYPE_TRIMMED_CURVE:
      return NewOrFailed(TrimmedToExactBspline(*curve.Get<st_trimmed_curve>()));
    case ZEL_TYPE_CURVE_REPLICA: {
      const auto& replica = *curve.Get<st_curve_replica>();
      // Tested here because the parent's header, not the replica's, goes on the result.
      if (!replica.parent_curve) return {};
      return NewOrFailed(WithHeader(ReplicaToBspline(replica), replica.parent_curve->header));
    }
    case ZEL_TYPE_PARAMETRIC_CURVE:
      return NewOrFailed(st_parametric_curve_to_bspline_default(*curve.Get<st_parametric_curve>()));
    case ZEL_TYPE_COMPOSITE_CURVE:
      // The segment's status is passed on unchanged, so the result can be Own and belong to the
      // segment's curve.
      if (const auto* only = OnlySegment(*curve.Get<st_composite_curve>())) return st_curve_to_bspline_status(only);
      // New comes without a curve here, and also below when an offset fails, so callers must test
      // the record as well as the status.
      return {nullptr, ConversionStatus::New};
    case ZEL_TYPE_OFFSET_CURVE_3D:
      return {WithHeader(OffsetCurveEntity(*curve.Get<st_offset_curve>()), header), ConversionStatus::New};
    default:
      return NewOrFailed(WithHeader(Rewritten(curve), header));
  }
}

// The sampling reaches circles, ellipses and trimmed curves only. A replica goes through the exact
// conversion of its parent, so a replica of a circle becomes quadratic arcs, not quintics.
Ref<st_b_spline_curve> st_curve_to_bspline_in_range(AnyCurve curve, const ArcSampling& sampling) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return nullptr;
  switch (curve.kind()) {
    case ZEL_TYPE_CIRCLE:
      // Without trims this covers the full turn, and the result is marked as closed.
      return st_circle_to_bspline_interpolated(*curve.Get<st_circle>(), sampling);
    case ZEL_TYPE_ELLIPSE:
      return st_ellipse_to_bspline_interpolated(*curve.Get<st_ellipse>(), sampling);
    case ZEL_TYPE_TRIMMED_CURVE:
      return TrimmedToBsplineInRange(*curve.Get<st_trimmed_curve>(), sampling);
    case ZEL_TYPE_CURVE_REPLICA:
      return ReplicaToBspline(*curve.Get<st_curve_replica>());
    case ZEL_TYPE_PARAMETRIC_CURVE:
      return st_parametric_curve_to_bspline_interpolated(*curve.Get<st_parametric_curve>());
    case ZEL_TYPE_COMPOSITE_CURVE:
      return st_curve_to_bspline_default(OnlySegment(*curve.Get<st_composite_curve>()));
    case ZEL_TYPE_OFFSET_CURVE_3D:
      return OffsetCurveEntityAlt(*curve.Get<st_offset_curve>());
    default:
      // Gives a copy even for a curve that has the final form already, unlike
      // st_curve_to_bspline_status, which shares it.
      return Rewritten(curve);
  }
}

// Circles and ellipses are interpolated over the trimmed arc alone. Other bases are converted
// whole and then cut, which works because the converted curve keeps the parameters of the basis. A
// basis that Rewritten does not know, such as a replica, gives null.
Ref<st_b_spline_curve> st_trimmed_curve_to_bspline(const st_trimmed_curve& trimmed, const ArcSampling& sampling) {
  const AnyCurve basis = trimmed.basis_curve;
  if (IsOpenConic(basis)) return TrimmedOpenConicToBspline(trimmed);
  const auto [start, end] = ArcTrims(trimmed);
  if (const auto* circle = basis.Get<st_circle>()) {
    return st_circle_to_bspline_interpolated(*circle, sampling, start, end);
  }
  if (const auto* ellipse = basis.Get<st_ellipse>()) {
    return st_ellipse_to_bspline_interpolated(*ellipse, sampling, start, end);
  }
  const auto* parametric = basis.Get<st_parametric_curve>();
  return CutToTrims(parametric ? st_parametric_curve_to_bspline_interpolated(*parametric) : Rewritten(basis), trimmed);
}

Ref<st_b_spline_curve> st_trimmed_curve_to_bspline_or_interval(const st_trimmed_curve& trimmed,
                                                               const ArcSampling& sampling) {
  Bspline refitted = st_trimmed_curve_to_bspline(trimmed, sampling);
  // The kit takes over when the refit gives nothing, for example for a replica as the basis or a
  // trim that is not finite.
  return refitted ? refitted : ExtractCurveInterval(trimmed);
}

}  // namespace ostrel
