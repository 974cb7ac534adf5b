// Reverses the direction of curves in place.
#include "records/geometry/curves/reversal.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "records/geometry/parameter_range.h"

namespace ostrel {
namespace {

// The sum of the parameters that a point has before and after its curve is reversed, where that is a constant.
std::optional<double> ParameterMirror(AnyCurve basis) {
  // These sums have to match what ReverseConic, ReverseLine and the knot reversal do to the basis;
  // a change there needs a change here.
  if (basis.kind() == ZEL_TYPE_CIRCLE) return kPi;
  if (basis.kind() == ZEL_TYPE_ELLIPSE) return kTwoPi;
  if (basis.kind() != ZEL_TYPE_LINE && !basis.Get<st_b_spline_curve>()) return std::nullopt;
  return st_curve_parameter_range(basis).value_or(ParameterRange{}).end;
}

void ReverseBspline(st_b_spline_curve& bspline) {
  switch (bspline.type()) {
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
      return st_reverse_bspline_with_knots(bspline);
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE:
      return st_reverse_rational_bspline(bspline);
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      return st_reverse_rational_bspline_with_knots(bspline);
    case ZEL_TYPE_B_SPLINE_CURVE:
      return;
    default:
      // A quasi-uniform curve comes here: its knots are implied and symmetric, so reversing the
      // points is enough.
      return st_reverse_bspline_points(bspline);
  }
}

void ReverseLine(st_line& line) {
  std::swap(line.pnt, line.end_pnt);
  line.dir.orientation = -line.dir.orientation;
}

void ReverseConic(st_conic& conic) {
  // With both directions negated, the second direction, which is their product, stays, so the
  // point at t is found again at pi - t. An ellipse keeps its reference direction, so its second
  // direction flips instead and t becomes -t, the same point as 2 pi - t.
  if (conic.type() == ZEL_TYPE_CIRCLE) conic.position.ref_direction = -conic.position.ref_direction;
  conic.position.axis = -conic.position.axis;
  // A placement in two dimensions cannot run clockwise.
  conic.position.two_dimensional = false;
}

void ReverseSuperCurve(st_super_curve& both) {
  const MutableCurve first = both.exact_curve;
  const MutableCurve second = both.b_spline_curve;
  st_reverse_curve(first);
  // One record may serve as both curves, and reversing it twice would undo the first reversal.
  if (second.get() != first.get()) st_reverse_curve(second);
}

void ReversePcurve(st_pcurve* pcurve) {
  if (!pcurve || pcurve->reference_to_curve.items.empty()) return;
  const Ref<st_record>& item = pcurve->reference_to_curve.items.front();
  const TypeCode type = TypeOf(item);
  if (type == ZEL_TYPE_CURVE || type == ZEL_TYPE_QUASI_UNIFORM_CURVE || type == ZEL_TYPE_TRIMMED_CURVE ||
      type == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    st_reverse_curve(item);
  }
}

void ReverseSurfaceCurve(st_surface_curve& curve) {
  st_reverse_curve(curve.curve_3d);
  // The pcurve has to run the same way as the 3D curve. A first item that is no pcurve arrives as
  // null, which ReversePcurve ignores.
  if (!curve.associated_geometry.empty()) ReversePcurve(As<st_pcurve>(curve.associated_geometry.front()));
}

}  // namespace

void st_reverse_curve(MutableCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return;
  // Tested before the switch, since one test covers the spline kinds, which ReverseBspline then
  // tells apart.
  if (auto* bspline = curve.Get<st_b_spline_curve>()) return ReverseBspline(*bspline);
  switch (curve.kind()) {
    case ZEL_TYPE_LINE:
      return ReverseLine(*curve.Get<st_line>());
    case ZEL_TYPE_POLYLINE:
      std::ranges::reverse(curve.Get<st_polyline>()->points);
      return;
    case ZEL_TYPE_CIRCLE:
    case ZEL_TYPE_ELLIPSE:
      return ReverseConic(*curve.Get<st_conic>());
    case ZEL_TYPE_SUPER_CURVE:
      return ReverseSuperCurve(*curve.Get<st_super_curve>());
    case ZEL_TYPE_TRIMMED_CURVE:
      return st_reverse_trimmed_curve(*curve.Get<st_trimmed_curve>());
    case ZEL_TYPE_PCURVE:
      return ReversePcurve(curve.Get<st_pcurve>());
    case ZEL_TYPE_CURVE_REPLICA:
      // The parent itself is changed in place, so other holders of it see it reversed too.
      return st_reverse_curve(curve.Get<st_curve_replica>()->parent_curve);
    case ZEL_TYPE_OFFSET_CURVE_3D:
      return st_reverse_curve(curve.Get<st_offset_curve>()->basis_curve);
    case ZEL_TYPE_COMPOSITE_CURVE:
      return st_reverse_composite_curve(*curve.Get<st_composite_curve>(), true);
    case ZEL_TYPE_COMPOSITE_CURVE_SEGMENT:
      return st_reverse_curve(curve.Get<st_composite_curve_segment>()->parent_curve);
    case ZEL_TYPE_SURFACE_CURVE:
      return ReverseSurfaceCurve(*curve.Get<st_surface_curve>());
    default:
      return;
  }
}

void st_reverse_trimmed_curve(st_trimmed_curve& trimmed) {
  st_trim& first = trimmed.trim_1;
  st_trim& second = trimmed.trim_2;
  // Taken before the basis is reversed, because for a spline the mirror is the end of its present
  // range. With a range of 2 to 5 the mirror is 5; the reversed knots run from 0 to 3 and would
  // give 3.
  if (const auto mirror = ParameterMirror(trimmed.basis_curve)) {
    // Swapping together with mirroring keeps a start that lies below its end below it: trims 3 and
    // 4 with mirror 5 are swapped to 4 and 3 and then become 1 and 2.
    std::swap(first, second);
    for (st_trim* trim : {&first, &second}) {
      if (trim->parameter) trim->parameter = *mirror - *trim->parameter;
    }
  } else if (first.LeadsWithPoint() && second.LeadsWithPoint()) {
    // Without a mirror no parameter can be converted, so just the points change places, and this
    // when both trims lead with one.
    std::swap(first.point, second.point);
  }
  st_reverse_curve(trimmed.basis_curve);
}

void st_reverse_composite_curve(st_segmented_curve& composite, bool reverse_parent_curves) {
  std::ranges::reverse(composite.segments);
  if (!reverse_parent_curves) return;
  for (const auto& segment : composite.segments) {
    if (segment) st_reverse_curve(segment->parent_curve);
  }
}

void st_reverse_bspline_points(st_b_spline_curve& bspline) { std::ranges::reverse(bspline.control_points_list); }

void st_reverse_rational_bspline(st_b_spline_curve& bspline) {
  st_reverse_bspline_points(bspline);
  // A weight must follow its control point to the new position.
  std::ranges::reverse(bspline.weights_data);
}

void st_reverse_bspline_with_knots(st_b_spline_curve& bspline) {
  st_reverse_bspline_points(bspline);
  // A multiplicity belongs to the knot at the same position, so both lists are turned together.
  std::ranges::reverse(bspline.knot_multiplicities);
  std::ranges::reverse(bspline.knots);
  if (bspline.knots.empty()) return;
  // After the reversal the old last knot stands in front. It is copied because the loop overwrites
  // that element first. Knots 2, 3, 5 are turned to 5, 3, 2 and end as 0, 2, 3.
  const double last = bspline.knots.front();
  for (double& knot : bspline.knots) knot = last - knot;
}

void st_reverse_rational_bspline_with_knots(st_b_spline_curve& bspline) {
  st_reverse_bspline_with_knots(bspline);
  std::ranges::reverse(bspline.weights_data);
}

}  // namespace ostrel
