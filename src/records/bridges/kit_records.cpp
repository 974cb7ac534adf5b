// Rational B-spline records to and from the objects of the NURBS kit.
#include "records/bridges/kit_records.h"

#include <cstdint>
#include <utility>

#include "records/bridges/irit_bridge.h"
#include "records/bridges/spline_records.h"

namespace ostrel {
namespace {

// The mark at which SurfaceEntityToKit refuses a surface, so that its recursion has an end.
constexpr int32_t kMaxClampingRounds = 2;

// Serves curves and surfaces alike. The weights are settled against the number of points before
// the data is moved into the record.
template <typename Data>
auto RecordOfKitData(Data data) {
  data.weights = UsableWeights(data.weights, data.points.size());
  return ToSplineRecord(std::move(data));
}

}  // namespace

KitResult<KitBSplineCurve> CurveEntityToKit(const st_b_spline_curve& curve) {
  return KitCreateBsplineCurve(ToSplineData(curve));
}

Ref<st_b_spline_curve> KitCurveToEntity(const KitBSplineCurve& curve) {
  Ref<st_b_spline_curve> record = RecordOfKitData(KitReadBsplineCurve(curve));
  // Set whatever the shape, so a curve whose ends meet is marked as not closed too.
  record->closed_curve = Logical::False;
  return record;
}

KitResult<KitBSplineSurface> SurfaceEntityToKit(const Ref<st_b_spline_surface>& surface) {
  if (!surface || surface->header.hierarchy == kMaxClampingRounds) return KitStatus::BadArgument;
  const bspline::SurfaceData data = ToSplineData(*surface);
  auto made = KitCreateBsplineSurface(data, KnotRanges(data));
  if (made) return made;

  const Ref<st_surface_select> select = st_new_surface_select(surface);
  if (!IsBsplineSurfaceUnclamped(*select)) return made;
  // A mark of 1 goes up to 2, and any other becomes 1. It is set before the clamping, as the
  // select is all that ClampBsplineSurface is given.
  select->header.hierarchy = surface->header.hierarchy == kMaxClampingRounds - 1 ? kMaxClampingRounds : 1;
  // Without a new record the next round would start from the same surface, so the kit's first
  // refusal is returned.
  if (ClampBsplineSurface(*select) != ClampResult::Done || select->entity == surface) return made;
  return SurfaceEntityToKit(RefAs<st_b_spline_surface>(select->entity));
}

Ref<st_b_spline_surface> KitSurfaceToEntity(const KitBSplineSurface& surface) {
  return RecordOfKitData(KitReadBsplineSurface(surface));
}

KitRestriction RestrictToParameterBox(KitBSplineSurface& surface, ParameterBox& box) {
  KitUvBox fitted{{box.u.start, box.u.end}, {box.v.start, box.v.end}};
  const KitRestriction restriction = RestrictKitSurfaceToBox(surface, surface.Domain(), fitted);
  // The box is overwritten on every outcome, a failure included, so callers must look at the
  // result before they use it.
  box = {{fitted.u.start, fitted.u.end}, {fitted.v.start, fitted.v.end}};
  return restriction;
}

}  // namespace ostrel
