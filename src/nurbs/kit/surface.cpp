// The B-spline surface of the NURBS kit.
#include "nurbs/kit/surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "nurbs/my_nurbs/checks.h"
#include "nurbs/my_nurbs/create.h"
#include "nurbs/my_nurbs/dump.h"
#include "nurbs/my_nurbs/straight_shapes.h"
#include "nurbs/my_nurbs/surface/cutting.h"

namespace ostrel {
namespace {

// Builds, evaluates, measures and cuts surfaces held in one record. The record has either a net of
// control points or a power form: evaluation and the validity check choose between two sets of
// routines by HasNet, while most operations on the net refuse the power form with BadArgument.
// Evaluation first clamps the parameters to the domain, and point location and normals build on
// it. Cutting returns two new surfaces, and RestrictKitSurfaceToBox repeats it side by side to
// narrow a surface to a box.
constexpr MyNurbsOrders kTangents{.u = 1, .v = 1, .triangular = true};
constexpr int kLocateSteps = 50;
// The number of nearest control points from which Locate tries to reach the point.
constexpr std::size_t kLocateStarts = 4;
// How far towards the middle of the domain a normal is looked for.
constexpr std::array kPoleEscapes{0.0, 1e-7, 1e-5};
// A range shorter than this is widened by kEmptyRangeWidening at both ends before it is limited.
constexpr double kEmptyRange = 1e-6;
constexpr double kEmptyRangeWidening = 0.1;
// A side of the box this close to the limit counts as lying on it and is not cut.
constexpr double kSplitTolerance = 1e-8;

KitResult<KitBSplineSurface> Built(MyNurbsStatus status, MyNurbsSurfaceRecord& record) {
  if (Failed(status)) return ToKitStatus(status);
  return KitBSplineSurface(std::move(record));
}

// The parameter near which a control point pulls most.
double GrevilleAbscissa(const MyNurbsKnots& knots, int index) {
  // Averages the `degree` knots that follow the one at `index`. For degree 2 and knots 0, 0, 0, 1,
  // 1, 1, index 1 takes the third and fourth knot, 0 and 1, and gives 0.5.
  const auto first = knots.values.begin() + index + 1;
  return std::accumulate(first, first + knots.degree, 0.0) / knots.degree;
}

// Gauss-Newton steps towards the point.
std::optional<KitUv> Approach(NurbsKitContext& context, const KitBSplineSurface& surface, const Zel_Point3D& point,
                              KitUv place) {
  const KitUvBox domain = surface.Domain();
  for (int step = 0; step < kLocateSteps; ++step) {
    const auto jet = surface.Evaluate(context, {place.u, place.v}, kTangents);
    if (!jet) break;
    const Zel_Vector3D gap = point - (*jet)[0][0];
    // The only successful way out: the point has to lie on the surface. For a point away from it
    // the steps run out, and the result is empty.
    if (gap.Length() <= kMyNurbsCoincidence) return place;
    const Zel_Vector3D normal = (*jet)[1][0].Cross((*jet)[0][1]);
    // Parallel or vanishing tangents give no normal, and the step below would divide by zero.
    if (!(normal.SquaredLength() > 0.0)) break;
    // Splits the gap into parts along the two tangents, least squares for what sticks out of their
    // plane. With tangents (2, 0, 0) and (0, 4, 0) and gap (1, 1, 0) the normal is (0, 0, 8), and
    // the steps are 32/64 = 0.5 in u and 16/64 = 0.25 in v. Clamping keeps each step inside the
    // domain.
    place = {domain.u.Clamp(place.u + gap.Cross((*jet)[0][1]).Dot(normal) / normal.SquaredLength()),
             domain.v.Clamp(place.v + (*jet)[1][0].Cross(gap).Dot(normal) / normal.SquaredLength())};
  }
  return std::nullopt;
}

// Within limits 0 to 1, the range 0.5 to 0.5 becomes 0.4 to 0.6, and 0 to 0 becomes 0 to 0.1. A
// range outside the limits comes out reversed, 2 to 3 as 2 to 1, which the caller takes as nothing
// to cut.
void FitRange(KitInterval& range, KitInterval limits) {
  if (std::abs(range.Length()) < kEmptyRange)
    range = {range.start - kEmptyRangeWidening, range.end + kEmptyRangeWidening};
  range = {std::max(range.start, limits.start), std::min(range.end, limits.end)};
}

}  // namespace

KitResult<KitBSplineSurface> KitBSplineSurface::Bilinear(const std::array<Zel_Point3D, 4>& corners) {
  MyNurbsSurfaceRecord record;
  return Built(my_N_srf_bilinear(corners, record), record);
}

KitResult<KitBSplineSurface> KitBSplineSurface::Extrusion(const KitBSplineCurve& curve, const Zel_Vector3D& direction,
                                                          double distance) {
  // The routine works on a copy, so the given curve cannot change.
  MyNurbsCurveRecord profile = curve.Record();
  MyNurbsSurfaceRecord record;
  return Built(my_N_srf_extrude(profile, direction, distance, MyNurbsDirection::V, record), record);
}

bool KitBSplineSurface::IsValid() const {
  // Without a net there are no control points to examine, so the power form gets the consistency
  // check instead.
  return !Failed(HasNet() ? my_N_srf_check(record_) : my_N_srf_consistency(record_));
}

std::string KitBSplineSurface::Dump() const {
  std::string text;
  my_N_srf_dump(record_, &text);
  return text;
}

Zel_Point3D KitBSplineSurface::PointAt(KitUv place) const {
  // Clamped here because the point routines are called directly, without passing through Evaluate.
  place = {Domain().u.Clamp(place.u), Domain().v.Clamp(place.v)};
  return HasNet() ? my_N_srf_point(record_, {place.u, place.v}).value() : my_N_srf_power_point(record_, place);
}

KitResult<bspline::SurfaceJet> KitBSplineSurface::Evaluate(NurbsKitContext& context, MyNurbsSurfacePlace place,
                                                           const MyNurbsOrders& orders) const {
  place.u = Domain().u.Clamp(place.u);
  place.v = Domain().v.Clamp(place.v);
  bspline::SurfaceJet jet;
  const MyNurbsStatus status = HasNet() ? my_N_srf_derivs(context, record_, place, orders, jet)
                                        : my_N_srf_power_derivs(record_, {place.u, place.v}, orders, jet);
  if (Failed(status)) return ToKitStatus(status);
  return jet;
}

std::optional<KitUv> KitBSplineSurface::Locate(NurbsKitContext& context, const Zel_Point3D& point) const {
  // Each start is one of the control points nearest to the point, turned into parameters by its
  // Greville abscissae. The first start that converges decides the result.
  for (const MyNurbsNetPoint& start : my_N_srf_near_far(record_, point, kLocateStarts).nearest) {
    const KitUv guess{GrevilleAbscissa(record_.u_knots, start.row), GrevilleAbscissa(record_.v_knots, start.column)};
    if (const auto place = Approach(context, *this, point, guess)) return place;
  }
  return std::nullopt;
}

KitStatus KitBSplineSurface::Transform(const KitTransform& transform) {
  if (!HasNet()) return KitStatus::BadArgument;
  MyNurbsWorkArea work = my_N_work_init();
  const auto matrix = ToNurbsMatrix(transform, work);
  if (!matrix) return KitStatus::Missing;
  my_N_srf_transform(record_, *matrix);
  return KitStatus::Success;
}

KitResult<KitBSplineCurve> KitBSplineSurface::IsoCurve(MyNurbsDirection direction, double t) const {
  if (!HasNet()) return KitStatus::BadArgument;
  // `direction` is the way the curve runs, so t belongs to the other direction and is checked
  // against the knots of that one.
  if (!record_.Knots(Across(direction)).Domain().Contains(t)) return KitStatus::Failure;
  MyNurbsCurveRecord curve;
  if (const auto status = my_N_srf_isocurve(record_, t, direction, curve); Failed(status)) return ToKitStatus(status);
  return KitBSplineCurve(std::move(curve));
}

KitResult<KitArray<MyNurbsSurfaceRecord>> KitBSplineSurface::BezierPatches(const NurbsKitContext& context) const {
  if (!HasNet()) return KitStatus::BadArgument;
  // The number of patches is compared with the context's limits before anything is cut.
  // std::cmp_greater keeps the comparison right between signed and unsigned counts.
  if (std::cmp_greater(my_N_count_segments(record_.u_knots), context.cache_sizes.u_patches) ||
      std::cmp_greater(my_N_count_segments(record_.v_knots), context.cache_sizes.v_patches)) {
    return KitStatus::Missing;
  }
  auto patches = my_N_srf_bezier(record_);
  if (!patches) return ToKitStatus(MyNurbsStatus::Failed);
  return std::move(*patches);
}

KitResult<MyNurbsWindowMeasures> KitBSplineSurface::MeasureBox(const KitUvBox& box, bool with_distances) const {
  if (!HasNet()) return KitStatus::BadArgument;
  // A span is shaped by degree + 1 control points, the first of which has the index of the span
  // less the degree.
  const auto first = [](const MyNurbsKnots& knots, double t) { return bspline::FindSpan(knots, t) - knots.degree; };
  const auto last = [](const MyNurbsKnots& knots, double t) {
    // Looks from the left, so that a box ending on a knot does not take in the next span. For
    // degree 3 and knots 0, 0, 0, 0, 1, 2, 2, 2, 2, the box 0 to 1 ends in span 3 and covers the
    // points 0 to 3; from the right it would be span 4.
    return bspline::FindSpan(knots, t, bspline::Side::Left);
  };
  return my_N_srf_window_measures(record_,
                                  {first(record_.u_knots, box.u.start), last(record_.u_knots, box.u.end),
                                   first(record_.v_knots, box.v.start), last(record_.v_knots, box.v.end)},
                                  with_distances);
}

KitResult<MyNurbsNetBending> KitBSplineSurface::MeasureBending() const {
  if (!HasNet()) return KitStatus::BadArgument;
  return my_N_srf_net_measures(
      record_, [this](KitUv place) { return PointAt(place); }, Domain());
}

KitUvBox KnotRanges(const bspline::SurfaceData& data) {
  const auto range = [](const std::vector<double>& knots) {
    // Relies on ascending values, of which the first and the last are the range. Without knots the
    // range is a default interval.
    return knots.empty() ? KitInterval{} : KitInterval{knots.front(), knots.back()};
  };
  return {range(data.u_knots.values), range(data.v_knots.values)};
}

KitResult<KitBSplineSurface> KitCreateBsplineSurface(const bspline::SurfaceData& data, const KitUvBox& domain) {
  // A reversed domain is the one refusal that is also reported through KitReport. A domain of
  // length 0 passes this test.
  if (domain.u.Length() < 0.0 || domain.v.Length() < 0.0) {
    KitReport(static_cast<int>(KitStatus::BadArgument));
    return KitStatus::BadArgument;
  }
  if (!bspline::HasWholeNet(data) || !std::ranges::all_of(data.points, IsFinite)) return KitStatus::BadArgument;
  const auto u_knots = KitKnots(data.u_knots, data.u_degree, data.u_count);
  const auto v_knots = KitKnots(data.v_knots, data.v_degree, data.v_count);
  if (!u_knots || !v_knots) return KitStatus::BadArgument;
  // Moves the ends of the domain onto knots that they nearly touch, each direction with its own
  // resolution.
  const auto snap = [](const MyNurbsKnots& knots, KitInterval range) {
    return KitInterval{SnapToKnot(knots, range.start), SnapToKnot(knots, range.end)};
  };
  MyNurbsSurfaceRecord record;
  return Built(my_N_srf_create(*u_knots, *v_knots, KitWeights(data.weights, data.points.size()), data.points,
                               {snap(*u_knots, domain.u), snap(*v_knots, domain.v)}, record),
               record);
}

bspline::SurfaceData KitReadBsplineSurface(const KitBSplineSurface& surface) {
  const MyNurbsSurfaceRecord& record = surface.Record();
  bspline::SurfaceData data{.u_degree = record.u_knots.degree,
                            .v_degree = record.v_knots.degree,
                            .u_knots = my_N_distinct_knots(record.u_knots),
                            .v_knots = my_N_distinct_knots(record.v_knots),
                            .u_count = static_cast<std::size_t>(record.u_count),
                            .v_count = static_cast<std::size_t>(record.v_count)};
  ReadStoredPoints(record.net, data.points, data.weights);
  return data;
}

KitResult<KitSurfaceHalves> KitSplitSurfaceAtParameter(const KitBSplineSurface& surface, double t,
                                                       MyNurbsDirection direction) {
  // Keeps out the power form, which has no control net to divide.
  if (!KitIsKindOf(surface, KitKind::BSplineSurface)) return KitStatus::BadArgument;
  const MyNurbsSurfaceRecord& record = surface.Record();
  MyNurbsSurfaceRecord before;
  MyNurbsSurfaceRecord after;
  const MyNurbsStatus status = my_N_srf_split(record, SnapToKnot(record.Knots(direction), t), direction, before, after);
  if (Failed(status)) return ToKitStatus(status);
  return KitSurfaceHalves{KitBSplineSurface(std::move(before)), KitBSplineSurface(std::move(after))};
}

KitResult<Zel_Vector3D> KitEvaluateSurfaceNormal(NurbsKitContext& context, const KitBSplineSurface& surface,
                                                 const MyNurbsSurfacePlace& place) {
  const KitUvBox domain = surface.Domain();
  // The place itself comes first, then places slightly nearer the middle, for where the tangents
  // vanish or are parallel, as at a pole. In a domain from 0 to 1, the last try for t = 0 is at
  // 0.5 * 1e-5 = 5e-6.
  for (const double escape : kPoleEscapes) {
    const auto inwards = [escape](KitInterval range, double t) {
      return std::lerp(range.Clamp(t), 0.5 * (range.start + range.end), escape);
    };
    const auto jet = surface.Evaluate(
        context, {inwards(domain.u, place.u), inwards(domain.v, place.v), place.u_side, place.v_side}, kTangents);
    if (!jet) return jet.Status();
    // Multiplied by the length of the domain, the tangents no longer depend on how the surface is
    // parametrized, so a long domain does not make them look small.
    const Zel_Vector3D along_u = (*jet)[1][0] * domain.u.Length();
    const Zel_Vector3D along_v = (*jet)[0][1] * domain.v.Length();
    const Zel_Vector3D normal = along_u.Cross(along_v);
    // Both sides grow with the square of the size, so the test is the same for small and large
    // surfaces. A tangent of zero makes the left side 0 and leads to the next place.
    if (normal.Length() > kMyNurbsParallel * (along_u.SquaredLength() + along_v.SquaredLength())) {
      return normal / normal.Length();
    }
  }
  return KitStatus::Failure;
}

KitRestriction RestrictKitSurfaceToBox(KitBSplineSurface& surface, const KitUvBox& limits, KitUvBox& box) {
  // The box is changed as well: the caller gets back the ranges as widened and limited.
  FitRange(box.u, limits.u);
  FitRange(box.v, limits.v);
  KitRestriction result = KitRestriction::Whole;
  // `kept` names the half that stays: the one after a lower bound, the one before an upper bound.
  const auto cut = [&](MyNurbsDirection direction, double t, double limit, KitBSplineSurface KitSurfaceHalves::*kept) {
    // After a failure the remaining cuts are skipped, so a later success cannot hide it. Cuts
    // already made stay in the surface.
    if (result == KitRestriction::Failed || std::abs(t - limit) <= kSplitTolerance) return;
    auto halves = KitSplitSurfaceAtParameter(surface, t, direction);
    if (halves) surface = std::move((*halves).*kept);
    result = halves ? KitRestriction::Cut : KitRestriction::Failed;
  };
  const auto cut_range = [&](MyNurbsDirection direction, KitInterval range, KitInterval whole) {
    // An empty or reversed range cuts nothing. In u it also stops the cuts in v, and the result is
    // Whole.
    if (range.end <= range.start) return false;
    cut(direction, range.start, whole.start, &KitSurfaceHalves::after);
    // Works on what the first cut has left. With limits 0 to 1 and a range of 0.25 to 1, only the
    // lower cut takes place.
    cut(direction, range.end, whole.end, &KitSurfaceHalves::before);
    return true;
  };
  if (cut_range(MyNurbsDirection::U, box.u, limits.u)) cut_range(MyNurbsDirection::V, box.v, limits.v);
  return result;
}

}  // namespace ostrel
