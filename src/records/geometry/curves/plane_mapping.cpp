// Changes of the x and y coordinates of curves in a parameter plane.
#include "records/geometry/curves/plane_mapping.h"

#include <algorithm>
#include <utility>

#include "records/geometry/conversion/curve_to_bspline.h"

namespace ostrel {
namespace {

// z stays as it is. An exchange of x and y keeps every length, so line lengths, semi-axes and trim
// parameters need no update after it.
void SwapXy(Zel_Point3D& point) { std::swap(point.x, point.y); }

template <class Change>
void ChangeTrimPoints(st_trimmed_curve& trimmed, const Change& change) {
  for (st_trim* trim : {&trimmed.trim_1, &trimmed.trim_2}) {
    if (trim->point) change(*trim->point);
  }
}

// Changes the points of the kinds that are nothing but a list of points. False for any other kind.
template <class Change>
bool ChangePointList(MutableCurve curve, const Change& change) {
  switch (curve.kind()) {
    case ZEL_TYPE_POLYLINE:
      std::ranges::for_each(curve.Get<st_polyline>()->points, change);
      return true;
    case ZEL_TYPE_QUASI_UNIFORM_CURVE:
    case ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS:
    case ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS:
      // Both changes passed in are affine, so moving the control points moves the whole curve the
      // same way, while knots and weights stay valid.
      std::ranges::for_each(curve.Get<st_b_spline_curve>()->control_points_list, change);
      return true;
    default:
      return false;
  }
}

template <class Change>
void ChangeLineEnds(st_line& line, const Change& change) {
  change(line.pnt);
  change(line.end_pnt);
  // Derived again from the moved ends, since a scaling that differs in x and y alters both
  // direction and length. A line from the origin to (3, 4) has length 5; doubling x moves its end
  // to (6, 4), with length about 7.21.
  line.dir = {Normalized(line.end_pnt - line.pnt), Distance(line.pnt, line.end_pnt)};
}

}  // namespace

bool st_swap_curve_xy(MutableCurve curve) {
  const NestingGuard nesting;
  // A trimmed curve may hold another trimmed curve, so the recursion is bounded; beyond the bound
  // the curve counts as not handled.
  if (nesting.TooDeep()) return false;
  if (auto* line = curve.Get<st_line>()) {
    SwapXy(line->pnt);
    SwapXy(line->end_pnt);
    SwapXy(line->dir.orientation);
    if (line->extra_pnt) SwapXy(*line->extra_pnt);
    return true;
  }
  if (auto* ellipse = curve.Get<st_ellipse>()) {
    // The exchange is a reflection, so the ellipse turns the other way afterwards.
    st_axis2_placement& position = ellipse->position;
    // Axis (0, 0, 1) and reference direction (1, 0, 0) have the product (0, 1, 0) as second
    // direction. Negated and exchanged they become (0, 0, -1) and (0, 1, 0), whose product is (1,
    // 0, 0), the mirror image of the old one.
    position = {position.location, position.ref_direction, -position.axis};
    SwapXy(position.location);
    SwapXy(position.ref_direction);
    SwapXy(position.axis);
    return true;
  }
  if (auto* trimmed = curve.Get<st_trimmed_curve>()) {
    // The basis goes first: when it is refused, the trim points have not been touched yet.
    if (!st_swap_curve_xy(trimmed->basis_curve)) return false;
    ChangeTrimPoints(*trimmed, SwapXy);
    return true;
  }
  return ChangePointList(curve, SwapXy);
}

bool st_swap_composite_curve_xy(st_segmented_curve& composite) {
  for (const auto& segment : composite.segments) {
    // Segments before the one that stops the loop stay exchanged, so false can mean a partly
    // changed composite.
    if (!segment || !st_swap_curve_xy(segment->parent_curve)) return false;
  }
  return true;
}

bool SwapCurveXyAsBspline(st_curve_select& select) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return false;
  if (auto* line = select.Get<st_line>()) {
    ChangeLineEnds(*line, SwapXy);
    return true;
  }
  if (auto* trimmed = select.Get<st_trimmed_curve>()) {
    if (!trimmed->basis_curve || !SwapCurveXyAsBspline(*trimmed->basis_curve)) return false;
    ChangeTrimPoints(*trimmed, SwapXy);
    return true;
  }
  Ref<st_b_spline_curve> bspline = st_curve_to_bspline(select);
  if (!bspline) return false;
  // The select now holds a kind that st_swap_curve_xy accepts, so the exchange is finished there.
  select.entity = std::move(bspline);
  return st_swap_curve_xy(select);
}

bool st_map_curve_to_window(MutableCurve curve, const ParameterBox& source, const ParameterBox& target) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return false;
  // With a source u of 0 to 4 and a target u of 0 to 1, x = 3 becomes 0.75 and a radius of 2
  // becomes 0.5.
  const RangeMap along_x{source.u, target.u};
  const RangeMap along_y{source.v, target.v};
  const auto map = [&](Zel_Point3D& point) { point = {along_x(point.x), along_y(point.y), point.z}; };

  if (auto* line = curve.Get<st_line>()) {
    ChangeLineEnds(*line, map);
  } else if (auto* circle = curve.Get<st_circle>()) {
    map(circle->position.location);
    circle->radius *= along_x.Scale();
  } else if (auto* ellipse = curve.Get<st_ellipse>()) {
    map(ellipse->position.location);
    ellipse->semi_axis_1 *= along_x.Scale();
    ellipse->semi_axis_2 *= along_x.Scale();
  } else if (auto* trimmed = curve.Get<st_trimmed_curve>()) {
    if (!st_map_curve_to_window(trimmed->basis_curve, source, target)) return false;
    ChangeTrimPoints(*trimmed, map);
  } else {
    return ChangePointList(curve, map);
  }
  return true;
}

}  // namespace ostrel
