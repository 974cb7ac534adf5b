// Repair of the joint between two trimming curves.
#include "nurbs/kit/trim_repair.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrel {
namespace {

// Closes a small gap between the exit of one trimming curve and the entry of the next. Both curves
// are first cut back to where they come nearest, then one meeting point is chosen for what is left
// of the gap and given to both ends. The cut has to come first, since the choice rests on the ends
// and tangents it leaves. CutBack restores each curve's interval, so end parameters taken before
// the cut still name the ends after it.
constexpr double kLargestGapShare = 0.05;
// The search takes only distances strictly below its reach, so without this margin an approach no
// nearer than the gap itself would be turned down.
constexpr double kSearchWidening = 1.00001;
constexpr double kLargestCutShare = 0.1;
constexpr double kResolution = 1e-12;
// Below this angle the tangents meet too far from the ends to be of use.
constexpr double kSmallestCorner = DegreesToRadians(20.0);
constexpr int kApproachSteps = 50;

// One parameter on each of the two curves, not a range on one.
struct ParameterPair {
  double next = 0.0;
  double previous = 0.0;
};

// The tolerance grows with the first argument only: at 0 it is 1e-12, at 999 it is 1e-9.
bool Differ(double a, double b) { return std::abs(a - b) >= (std::abs(a) + 1.0) * kResolution; }

// The first derivative exists for every curve and parameter.
MyNurbsLine TangentLine(const KitBSplineCurve& curve, double t) {
  const auto jet = curve.Evaluate(t, 1);
  return {(*jet)[0], (*jet)[1]};
}

// Projects the target onto the tangent: with derivative (2, 0) and a target 1 further along x, t
// grows by 2 / 4 = 0.5. A derivative of almost no length gives no direction, so t stays.
double StepTowards(const KitBSplineCurve& curve, double t, const Zel_Point3D& target) {
  const MyNurbsLine line = TangentLine(curve, t);
  const double squared_speed = line.direction.SquaredLength();
  if (squared_speed <= kMyNurbsMinSquaredLength) return t;
  return curve.Interval().Clamp(t + line.direction.Dot(target - line.point) / squared_speed);
}

// Newton's step to where the tangents cross; where that leaves a curve, each is projected onto the other in turn.
ParameterPair StepCloser(const KitBSplineCurve& next, const KitBSplineCurve& previous, ParameterPair at) {
  // The tangents keep the length of the derivatives, so a line parameter can be added to a curve
  // parameter as it stands.
  const auto crossing = my_N_intersect_lines(TangentLine(next, at.next), TangentLine(previous, at.previous));
  if (crossing && crossing->found && next.Interval().Contains(at.next + crossing->parameter) &&
      previous.Interval().Contains(at.previous + crossing->other_parameter)) {
    return {at.next + crossing->parameter, at.previous + crossing->other_parameter};
  }
  at.next = StepTowards(next, at.next, previous.PointAt(at.previous));
  at.previous = StepTowards(previous, at.previous, next.PointAt(at.next));
  return at;
}

// The closest approach near `start`, if it is within `reach`.
std::optional<ParameterPair> ClosestApproach(const KitBSplineCurve& next, const KitBSplineCurve& previous,
                                             ParameterPair start, double reach) {
  std::optional<ParameterPair> best;
  ParameterPair at = start;
  // A step need not come nearer than the one before, so the best pair is kept and reach shrinks to
  // its distance. The start itself is not measured.
  for (int step = 0; step < kApproachSteps; ++step) {
    at = StepCloser(next, previous, at);
    const double distance = Distance(next.PointAt(at.next), previous.PointAt(at.previous));
    if (distance < reach) {
      best = at;
      reach = distance;
    }
  }
  return best;
}

// Cuts one end of the curve back to t, and gives the rest the interval that the whole had.
KitStatus CutBack(KitTrimEntry& entry, KitCurveEnd end, double t) {
  if (!Differ(entry.ParameterAt(end), t)) return KitStatus::Success;
  const KitInterval whole = entry.curve.Interval();
  const KitInterval kept = end == KitCurveEnd::Start ? KitInterval{t, whole.end} : KitInterval{whole.start, t};
  if (kept.Length() < 0.0) KitReport(static_cast<int>(KitStatus::BadArgument));
  if (kept.Length() < 0.0 || !Differ(kept.start, kept.end)) return KitStatus::Success;
  const KitStatus status = KitTrimCurve(entry.curve, kept);
  return status == KitStatus::Success ? entry.curve.Reparametrize(whole) : status;
}

KitStatus CutToClosestApproach(KitTrimEntry& next, KitTrimEntry& previous, ParameterPair ends, double gap) {
  const auto closest = ClosestApproach(next.curve, previous.curve, ends, gap * kSearchWidening);
  // Both curves stay whole if either would lose more than a tenth: of an interval of length 2, at
  // most 0.2 may go.
  if (!closest || std::abs(closest->next - ends.next) > kLargestCutShare * next.curve.Interval().Length() ||
      std::abs(closest->previous - ends.previous) > kLargestCutShare * previous.curve.Interval().Length()) {
    return KitStatus::Success;
  }
  const KitStatus status = CutBack(next, next.Entry(), closest->next);
  return status == KitStatus::Success ? CutBack(previous, previous.Exit(), closest->previous) : status;
}

// Where the tangents meet, if they make a corner close by; else midway between the ends.
Zel_Point3D CornerOrMiddle(const MyNurbsLine& next, const MyNurbsLine& previous, const KitTrimGap& gap) {
  const Zel_Point3D middle = Lerp(next.point, previous.point, 0.5);
  const double size = std::max({std::abs(next.point.x), std::abs(next.point.y), std::abs(next.point.z)});
  // Dropping the sign of the dot product folds the angle into 0 to 90 degrees, so tangents 170
  // degrees apart count as 10 and are too flat for a corner.
  const double angle =
      std::atan2(next.direction.Cross(previous.direction).Length(), std::abs(next.direction.Dot(previous.direction)));
  if (Distance(next.point, previous.point) <= (size + 1.0) * kResolution || angle <= kSmallestCorner) return middle;
  const auto crossing = my_N_intersect_lines(next, previous);
  if (!crossing || !crossing->found) return middle;
  const Zel_Point3D corner{gap.region.u.Clamp(crossing->point.x), gap.region.v.Clamp(crossing->point.y), 0.0};
  return Distance(corner, next.point) < 2.0 * gap.width ? corner : middle;
}

Zel_Point3D EndOfLowerDegree(const MyNurbsLine& next, const MyNurbsLine& previous, int next_degree,
                             int previous_degree) {
  if (next_degree == previous_degree) return Lerp(next.point, previous.point, 0.5);
  return next_degree < previous_degree ? next.point : previous.point;
}

}  // namespace

KitResult<bool> my_fix_trim_curves(NurbsKitContext& context, KitTrimEntry& next, KitTrimEntry& previous,
                                   const Zel_Point3D& joint, const KitTrimGap& gap) {
  const double largest = kLargestGapShare * std::min(gap.region.u.Length(), gap.region.v.Length());
  // The negation also turns away a width that is not a number. In a region of 2 by 1 the limit is
  // 0.05.
  if (gap.width == 0.0 || !(gap.width <= largest)) return false;

  const ParameterPair ends{next.ParameterAt(next.Entry()), previous.ParameterAt(previous.Exit())};
  if (const KitStatus status = CutToClosestApproach(next, previous, ends, gap.width); status != KitStatus::Success) {
    return status;
  }
  const MyNurbsLine entering = TangentLine(next.curve, ends.next);
  const MyNurbsLine leaving = TangentLine(previous.curve, ends.previous);
  const double left_over = Distance(entering.point, leaving.point);
  // With the ends already together, or without two usable tangents, the cut is all that is done,
  // and it counts as repaired.
  if (left_over == 0.0 || entering.direction.SquaredLength() <= kMyNurbsMinSquaredLength ||
      leaving.direction.SquaredLength() <= kMyNurbsMinSquaredLength) {
    return true;
  }

  // Kind() answers CurveOnSurface just when the surface pointer is set, so this test also guards
  // the call to Locate. A vertex found there takes precedence over both rules that work in the
  // plane.
  const bool ask_surface = left_over > kResolution && KitIsKindOf(next, KitKind::CurveOnSurface);
  const auto vertex = ask_surface ? next.surface->Locate(context, joint) : std::nullopt;
  const Zel_Point3D meeting = vertex ? Zel_Point3D{vertex->u, vertex->v, 0.0}
                              : gap.prefer_lower_degree
                                  ? EndOfLowerDegree(entering, leaving, next.curve.Degree(), previous.curve.Degree())
                                  : CornerOrMiddle(entering, leaving, gap);
  next.curve.SetEndPoint(next.Entry(), meeting);
  previous.curve.SetEndPoint(previous.Exit(), meeting);
  return true;
}

}  // namespace ostrel
