// B-spline records to and from IRIT.
#include "records/bridges/irit_bridge.h"

#include <cstdint>
#include <utility>

#include "records/bridges/spline_records.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/discretisation.h"
#include "records/geometry/surfaces/surface_to_bspline.h"

namespace ostrel {
namespace {

// Carries B-spline records into IRIT and back by way of plain spline data, and builds clamping and
// cubic subdivision on those conversions. The two unclamped tests look through nested geometry and
// only answer a question; the clamp functions do not call them, so the choice to clamp lies with
// the caller. Clamping replaces the entity inside the select it is given. IRIT may return nothing
// at several points, and this ends in a result code, a sampled curve or an empty list, depending
// on the function.
constexpr double kCubicPieceLength = 100.0;

// An end is full when its knot is repeated degree + 1 times, so 4 times for a cubic. The sum is
// done in 64 bits so that the largest degree cannot overflow.
bool IsFull(int32_t multiplicity, int32_t degree) { return multiplicity == int64_t{degree} + 1; }

// One end that is not full is enough: for degree 3, {4, 1, 4} is closed, while {4, 1, 1} is open.
// An empty list does not count as open.
bool HasOpenEnd(const std::vector<int32_t>& multiplicities, int32_t degree) {
  return !multiplicities.empty() && !(IsFull(multiplicities.front(), degree) && IsFull(multiplicities.back(), degree));
}

bool IsUnclamped(AnyCurve curve) {
  const NestingGuard guard;
  // The guard limits the descent through trims within trims. A chain that is too deep is answered
  // with false, as if it were clamped.
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return !guard.TooDeep() && IsUnclamped(trimmed->basis_curve);
  // Only the kinds with explicit knots are tested; any other curve is reported as not unclamped.
  // The check also makes the dereference below valid.
  if (curve.kind() != ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS &&
      curve.kind() != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    return false;
  }
  const st_b_spline_curve& spline = *curve.Get<st_b_spline_curve>();
  return !spline.knot_multiplicities.empty() && !IsFull(spline.knot_multiplicities.front(), spline.degree);
}

bool HasOpenSide(AnySurface surface) {
  const NestingGuard guard;
  // Checked before either way of descending, as both trims and replicas can nest.
  if (guard.TooDeep()) return false;
  if (const auto* trimmed = surface.Get<st_rectangular_trimmed_surface>()) return HasOpenSide(trimmed->basis_surface);
  if (const auto* replica = surface.Get<st_surface_replica>()) return HasOpenSide(replica->parent_surface);
  if (surface.kind() != ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS &&
      surface.kind() != ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS) {
    return false;
  }
  const st_b_spline_surface& spline = *surface.Get<st_b_spline_surface>();
  return HasOpenEnd(spline.u_multiplicities, spline.u_degree) || HasOpenEnd(spline.v_multiplicities, spline.v_degree);
}

}  // namespace

std::optional<IritCurve> CurveToIrit(const st_b_spline_curve& curve) { return MakeIritCurve(ToSplineData(curve)); }

std::optional<IritSurface> SurfaceToIrit(const st_b_spline_surface& surface) {
  return MakeIritSurface(ToSplineData(surface));
}

Ref<st_b_spline_curve> IritCurveToEntity(const IritCurve& curve) { return ToSplineRecord(ReadIritCurve(curve)); }

Ref<st_b_spline_surface> IritSurfaceToEntity(const IritSurface& surface) {
  return ToSplineRecord(ReadIritSurface(surface));
}

Ref<st_b_spline_curve> IritCurveToBezierRecord(const IritCurve& curve) {
  Ref<st_b_spline_curve> bezier = st_new_b_spline_curve(ZEL_TYPE_BEZIER_CURVE);
  // The order is one more than the degree, so a cubic of order 4 gets degree 3.
  bezier->degree = curve.order - 1;
  for (const bspline::Homogeneous& point : curve.points)
    bezier->control_points_list.emplace_back(point.x, point.y, point.z);
  return bezier;
}

bool IsBsplineCurveUnclamped(const st_curve_select& select) { return IsUnclamped(select); }

bool IsBsplineSurfaceUnclamped(const st_surface_select& select) { return HasOpenSide(select); }

ClampResult ClampBsplineCurve(st_curve_select& select) {
  const Ref<st_b_spline_curve> spline = st_curve_to_bspline(select);
  // A damaged spline stays as it is, for the writer to leave out with a warning; clamped, or sampled in its place, it
  // would pass for a curve.
  if (!spline || !st_bspline_holds_numbers(*spline)) return ClampResult::Done;
  const auto curve = CurveToIrit(*spline);
  if (!curve) return ClampResult::NoIritObject;
  if (const auto clamped = IritOpenEnd(*curve)) {
    select.entity = IritCurveToEntity(*clamped);
    st_copy_header(select.entity->header, select.header);
  } else {
    // The fallback samples only between the start and end that these knots give for the spline's
    // degree, not over the whole knot list, since an unclamped spline has outer knots beyond its
    // usable range.
    const bspline::Knots knots{curve->knots, spline->degree};
    select.entity = st_sample_curve_uniform(spline, knots.Start(), knots.End());
  }
  return ClampResult::Done;
}

ClampResult ClampBsplineSurface(st_surface_select& select) {
  const auto* trimmed = select.Get<st_rectangular_trimmed_surface>();
  // For a trimmed surface the basis is converted, so the trim itself is gone once the entity is
  // replaced below.
  const Ref<st_b_spline_surface> spline = st_surface_to_bspline(trimmed ? trimmed->basis_surface.get() : &select);
  if (!spline) return ClampResult::Done;
  const auto surface = SurfaceToIrit(*spline);
  if (!surface) return ClampResult::NoIritObject;
  const auto clamped = IritOpenEnd(*surface);
  // There is no sampled fallback as there is for curves. Up to this point the select has not been
  // changed, so each early return leaves its surface as it was.
  if (!clamped) return ClampResult::OpenEndFailed;

  Ref<st_b_spline_surface> result = IritSurfaceToEntity(*clamped);
  // Clamping changes the knots and control points but not the shape, so the form and the closed
  // flags of the unclamped spline still hold and are carried over.
  result->surface_form = spline->surface_form;
  result->u_closed = spline->u_closed;
  result->v_closed = spline->v_closed;
  st_copy_header(result->header, select.header);
  select.entity = std::move(result);
  return ClampResult::Done;
}

std::vector<Ref<st_b_spline_curve>> BsplineCurveToCubicBeziers(const st_b_spline_curve& curve) {
  const auto whole = CurveToIrit(curve);
  if (!whole) return {};
  const IritCurveList cubics = IritCubicApproximation(*whole, kCubicPieceLength);
  std::vector<Ref<st_b_spline_curve>> pieces;
  pieces.reserve(IritCurveListLength(cubics));
  for (const IritCurve& cubic : cubics) pieces.push_back(IritCurveToBezierRecord(cubic));
  return pieces;
}

}  // namespace ostrel
