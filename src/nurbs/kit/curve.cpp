// The B-spline curve of the NURBS kit.
#include "nurbs/kit/curve.h"

#include <algorithm>
#include <cstddef>

#include "nurbs/my_nurbs/checks.h"
#include "nurbs/my_nurbs/create.h"
#include "nurbs/my_nurbs/curve/arcs.h"
#include "nurbs/my_nurbs/curve/cutting.h"
#include "nurbs/my_nurbs/curve/elevation.h"
#include "nurbs/my_nurbs/curve/evaluation.h"
#include "nurbs/my_nurbs/curve/knot_removal.h"
#include "nurbs/my_nurbs/dump.h"
#include "nurbs/my_nurbs/straight_shapes.h"

namespace ostrel {
namespace {

// Wraps a curve record as a value and leaves the geometry to the my_N_ routines, whose status
// codes it turns into kit statuses. Line, Arc and KitCreateBsplineCurve fill a local record and
// pass it to Built, so a refused build yields a status and no curve. Splitting, trimming and
// projecting write to new records and replace the held one only on success. Split and trim
// parameters first go through SnapToKnot, so that a cut beside a knot falls on the knot.
constexpr double kMinRadius = 1e-12;
constexpr KitInterval kArcAngles{0.0, 360.0};

// The curve of a record that a routine has just built, or has failed to.
KitResult<KitBSplineCurve> Built(MyNurbsStatus status, MyNurbsCurveRecord& record,
                                 KitDimension dimension = KitDimension::Spatial) {
  // The status is tested first, so a record left by a failed routine is neither flattened nor
  // moved into a curve.
  if (Failed(status)) return ToKitStatus(status);
  if (dimension == KitDimension::Planar) my_N_crv_make_planar(record);
  return KitBSplineCurve(std::move(record));
}

// Repeats the point degree + 1 times over the interval from t to t. For degree 3 at t = 0.5 that
// makes four equal control points on a domain of length 0, which keeps the degree of the curve it
// was cut from.
KitBSplineCurve SinglePoint(const MyNurbsPoint& point, int degree, double t) {
  return KitBSplineCurve({std::vector(static_cast<std::size_t>(degree) + 1, point), BezierKnots(degree, {t, t})});
}

}  // namespace

KitResult<KitBSplineCurve> KitBSplineCurve::Line(const Zel_Point3D& start, const Zel_Point3D& end,
                                                 KitDimension dimension) {
  MyNurbsCurveRecord record;
  // The routine takes a start and a vector, not two points: from (1, 2, 3) to (4, 6, 3) it gets
  // (3, 4, 0).
  return Built(my_N_crv_line(start, end - start, record), record, dimension);
}

KitResult<KitBSplineCurve> KitBSplineCurve::Arc(const KitAxisPlacement& placement, double x_radius, double y_radius,
                                                KitInterval angles, KitArcForm form, KitDimension dimension) {
  // Written as a negated comparison so that a NaN radius is refused too; `x_radius < kMinRadius`
  // would let it through.
  if (!(x_radius >= kMinRadius && y_radius >= kMinRadius) || !kArcAngles.Contains(angles.start) ||
      !kArcAngles.Contains(angles.end)) {
    return KitStatus::BadArgument;
  }
  const MyNurbsArcPlacement arc = my_N_get_placement(placement, angles);
  // The values of KitArcForm are the degrees themselves, so the cast gives 2 or 5.
  const int degree = static_cast<int>(form);
  MyNurbsCurveRecord record;
  // The radii are compared exactly: even a difference in the last bit takes the ellipse routine.
  const MyNurbsStatus status = x_radius == y_radius ? my_N_arc(arc, x_radius, degree, record)
                                                    : my_N_ellipse(arc, x_radius, y_radius, degree, record);
  return Built(status, record, dimension);
}

bool KitBSplineCurve::IsValid() const { return !Failed(my_N_crv_check(record_)); }

std::string KitBSplineCurve::Dump() const {
  std::string text;
  my_N_crv_dump(record_, &text);
  return text;
}

Zel_Point3D KitBSplineCurve::PointAt(double t) const { return my_N_crv_point(record_, Interval().Clamp(t)).value(); }

KitResult<bspline::CurveJet> KitBSplineCurve::Evaluate(double t, int order, bspline::Side side) const {
  auto jet = my_N_crv_derivs(record_, Interval().Clamp(t), side, order);
  if (!jet) return ToKitStatus(MyNurbsStatus::Failed);
  // Over an interval without length, such as SinglePoint makes, the position is taken straight
  // from the first control point instead of from the evaluation. The derivatives stay as the
  // routine gave them.
  if (Interval().Length() == 0.0) (*jet)[0] = EndPoint(KitCurveEnd::Start);
  return *jet;
}

Zel_Point3D KitBSplineCurve::EndPoint(KitCurveEnd end) const {
  return my_N_to_cartesian(end == KitCurveEnd::Start ? record_.points.front() : record_.points.back());
}

void KitBSplineCurve::SetEndPoint(KitCurveEnd end, const Zel_Point3D& point) {
  MyNurbsPoint& stored = end == KitCurveEnd::Start ? record_.points.front() : record_.points.back();
  // Has to be read before the point is overwritten, since the new point is built with a z. For a
  // planar curve the marker kNoZ is then put back, and the z of the argument is dropped.
  const bool planar = !stored.HasZ();
  stored = my_N_make_point(point, stored.w);
  if (planar) stored.z = MyNurbsPoint::kNoZ;
}

KitStatus KitBSplineCurve::Reparametrize(KitInterval interval) {
  // Refuses an empty or reversed interval, and through the negation also one whose length is NaN.
  if (!(interval.Length() > 0.0)) return KitStatus::BadArgument;
  my_N_knots_remap(record_.knots, interval);
  return KitStatus::Success;
}

// The record is both source and target here, as it is in ElevateDegree and RemoveKnots; Project,
// in contrast, works through a second record.
KitStatus KitBSplineCurve::Reverse() { return ToKitStatus(my_N_crv_reverse(record_, record_)); }

KitStatus KitBSplineCurve::ElevateDegree(int rise) { return ToKitStatus(my_N_crv_elevate(record_, rise, record_)); }

KitStatus KitBSplineCurve::RemoveKnots(double tolerance) {
  return ToKitStatus(my_N_crv_remove_knots(record_, tolerance, record_));
}

KitStatus KitBSplineCurve::Transform(const KitTransform& transform) {
  // Declared before the matrix, which is allocated from it, so that it is destroyed after the
  // matrix.
  MyNurbsWorkArea work = my_N_work_init();
  const auto matrix = ToNurbsMatrix(transform, work);
  if (!matrix) return KitStatus::Missing;
  my_N_crv_transform(record_, *matrix);
  return KitStatus::Success;
}

KitStatus KitBSplineCurve::Project(const MyNurbsProjection& projection) {
  MyNurbsCurveRecord projected;
  const MyNurbsStatus status = my_N_crv_project(record_, projection, projected);
  // Only a successful projection replaces the record; after a failure the curve is as it was.
  if (!Failed(status)) record_ = std::move(projected);
  return ToKitStatus(status);
}

KitResult<KitArray<KitBSplineCurve>> KitBSplineCurve::BezierSegments() const {
  // The vector is given its full size beforehand, one record for each segment that the knots
  // count, because the routine writes into records that exist already.
  std::vector<MyNurbsCurveRecord> records(static_cast<std::size_t>(my_N_count_segments(record_.knots)));
  if (const MyNurbsStatus status = my_N_crv_bezier(record_, records); Failed(status)) return ToKitStatus(status);
  KitArray<KitBSplineCurve> segments;
  for (MyNurbsCurveRecord& record : records) segments.emplace_back(std::move(record));
  return segments;
}

KitResult<KitBSplineCurve> KitCreateBsplineCurve(const bspline::CurveData& data, std::optional<KitInterval> interval) {
  // The knots come first because the default interval is their domain; they are dereferenced only
  // after the test below has passed.
  const auto knots = KitKnots(data.knots, data.degree, data.points.size());
  if (!knots || !bspline::HasWholeNet(data) || !std::ranges::all_of(data.points, IsFinite))
    return KitStatus::BadArgument;
  MyNurbsCurveRecord record;
  return Built(my_N_crv_create(*knots, KitWeights(data.weights, data.points.size()), data.points,
                               interval.value_or(knots->Domain()), record),
               record);
}

bspline::CurveData KitReadBsplineCurve(const KitBSplineCurve& curve) {
  bspline::CurveData data{.degree = curve.Degree(), .knots = my_N_distinct_knots(curve.Record().knots)};
  // Fills points and weights together. The weights stay empty when the stored points carry none.
  ReadStoredPoints(curve.Record().points, data.points, data.weights);
  return data;
}

KitResult<KitBSplineCurve> KitSplitCurveAtParameter(KitBSplineCurve& curve, double t) {
  const MyNurbsCurveRecord& record = curve.Record();
  const KitInterval interval = curve.Interval();
  if (!interval.Contains(t)) return KitStatus::Failure;
  // Comes before the comparisons with the ends, so that a t within the knot resolution of an end
  // is treated as that end and does not cut off a sliver.
  t = SnapToKnot(record.knots, t);
  // At the end the curve keeps its whole length, and the result is the single last point. This
  // case is tested first, so it also takes a curve whose interval has no length.
  if (t == interval.end) return SinglePoint(record.points.back(), record.Degree(), t);
  // At the start the roles change: the curve becomes the first point, and its former value is the
  // result. The new value is built before the exchange, while `record` still refers to the old
  // one.
  if (t == interval.start) return std::exchange(curve, SinglePoint(record.points.front(), record.Degree(), t));

  MyNurbsCurveRecord before;
  MyNurbsCurveRecord after;
  const MyNurbsStatus status = my_N_crv_split(record, t, before, after);
  // From here on `record` no longer refers to the curve as it was, so nothing may read it after
  // this assignment. After a failed split the curve is unchanged and Built returns the status.
  if (!Failed(status)) curve = KitBSplineCurve(std::move(before));
  return Built(status, after);
}

KitStatus KitTrimCurve(KitBSplineCurve& curve, KitInterval interval) {
  const MyNurbsKnots& knots = curve.Record().knots;
  MyNurbsCurveRecord piece;
  // `knots` refers into the curve itself. Both ends are snapped and the piece is cut before the
  // curve is replaced below.
  const MyNurbsStatus status =
      my_N_crv_segment(curve.Record(), {SnapToKnot(knots, interval.start), SnapToKnot(knots, interval.end)}, piece);
  if (!Failed(status)) curve = KitBSplineCurve(std::move(piece));
  return ToKitStatus(status);
}

KitResult<KitApproximation> KitApproximateCurve(const KitBSplineCurve& curve, std::span<const double> knots,
                                                double tolerance) {
  KitApproximation approximation{curve};
  // Asks whether each knot value of the curve occurs in `knots`; both must be in ascending order
  // for this. For a curve with 0, 1, 2, the knots 0, 0.5, 1, 2 give the exact copy with deviation
  // 0, while 0, 2 lead on to knot removal. That step gets the tolerance but not `knots`.
  if (std::ranges::includes(knots, curve.KnotValues())) return approximation;
  if (const KitStatus status = approximation.curve.RemoveKnots(tolerance); status != KitStatus::Success) return status;
  // The tolerance is reported as the bound only if the removal changed the record; otherwise the
  // deviation stays 0.
  if (approximation.curve.Record() != curve.Record()) approximation.deviation = tolerance;
  return approximation;
}

KitResult<KitBSplineCurve> RebuildKitCurve(const KitBSplineCurve& curve, double tolerance) {
  auto approximation = KitApproximateCurve(curve, curve.KnotValues(), tolerance);
  if (!approximation) return approximation.Status();
  return std::move(approximation->curve);
}

}  // namespace ostrel
