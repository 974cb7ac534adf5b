#include "kernel/model/edge_geometry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ostrel::kernel {
namespace {

// Trims that miss their own points by more than this were made with another parameter than ours.
constexpr double kTrimTolerance = 10 * kResolution;

// How much a point of a surface costs: the analytic ones least, blends most.
int CostOf(SurfaceClass surface_class) {
  switch (surface_class) {
    case SurfaceClass::Swept:
    case SurfaceClass::Spun:
      return 2;
    case SurfaceClass::BSurface:
      return 3;
    case SurfaceClass::Offset:
      return 4;
    case SurfaceClass::Blend:
      return 5;
    case SurfaceClass::Foreign:
      return 6;
    default:
      return surface_class == SurfaceClass::Plane ? 0 : 1;
  }
}

// Most edges on a bounded curve use all of it, so the end is tried before the curve is searched. That also tells the
// two ends of a closed curve apart.
double ParameterOf(const Curve& curve, const Vector& point, double likely_end) {
  if (!curve.Range().periodic && Distance(curve.Evaluate(likely_end).position, point) <= kResolution) return likely_end;
  return curve.Nearest(point).t;
}

double MissOf(const Curve& curve, const Trim& trim) {
  return Distance(curve.Evaluate(trim.start).position, trim.start_point) +
         Distance(curve.Evaluate(trim.end).position, trim.end_point);
}

// A curve on a blend is off when the parameter of the blend's spine is.
bool MeetsItsTrim(const Body& body, const CurveUse& use) {
  try {
    return use.trim == kNone || MissOf(*body.CurveAt(use.curve), body.trims[use.trim]) <= kTrimTolerance;
  } catch (const Error&) {
    return false;
  }
}

Interval TrimmedInterval(const Curve& curve, Trim trim) {
  if (trim.start > trim.end) trim = {trim.end, trim.start, trim.end_point, trim.start_point};
  const Interval stated{trim.start, trim.end};
  const double stated_miss = MissOf(curve, trim);
  if (stated_miss <= kTrimTolerance) return stated;
  // The parameter of an intersection curve is a sum over its chart, which one doubtful tangent shifts.
  const Interval found = FindInterval(curve, trim.start_point, trim.end_point);
  const double found_miss = MissOf(curve, {found.low, found.high, trim.start_point, trim.end_point});
  return found.Length() > 0 && found_miss < stated_miss ? found : stated;
}

Interval IntervalOf(const Body& body, const Edge& edge, const CurveUse& use) {
  const Curve& curve = *body.CurveAt(use.curve);
  if (use.trim != kNone) return TrimmedInterval(curve, body.trims[use.trim]);
  if (edge.start_vertex == kNone || edge.end_vertex == kNone) return curve.Range();
  const Vector& start = body.vertices[edge.start_vertex].position;
  const Vector& end = body.vertices[edge.end_vertex].position;
  return use.reversed ? FindInterval(curve, end, start) : FindInterval(curve, start, end);
}

}  // namespace

Interval FindInterval(const Curve& curve, const Vector& from, const Vector& to) {
  const Domain range = curve.Range();
  Interval interval{ParameterOf(curve, from, range.low), ParameterOf(curve, to, range.high)};
  if (!range.periodic) return interval;
  if (Distance(from, to) <= kResolution) interval.high = interval.low;
  // A point on the seam is found at either end of the range, as rounding has it.
  if (range.high - interval.low <= 1e-12 * range.Length()) interval.low -= range.Length();
  if (interval.high <= interval.low) interval.high += range.Length();
  return interval;
}

CurveUse CurveUseOf(const Body& body, Index edge) {
  if (body.edges[edge].use.curve != kNone) return body.edges[edge].use;
  using Candidate = std::pair<int, CurveUse>;
  std::vector<Candidate> candidates;
  for (Index index = body.edges[edge].first_fin; index != kNone; index = body.fins[index].next_of_edge) {
    const Fin& fin = body.fins[index];
    const Index surface = body.faces[body.loops[fin.loop].face].surface;
    if (fin.use.curve == kNone || surface == kNone) continue;
    candidates.push_back(
        {CostOf(body.SurfaceClassAt(surface)), {fin.use.curve, fin.use.trim, fin.use.reversed == fin.positive}});
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::first);
  for (const Candidate& candidate : candidates) {
    if (MeetsItsTrim(body, candidate.second)) return candidate.second;
  }
  return candidates.empty() ? CurveUse() : candidates.front().second;
}

EdgeGeometry FindEdgeGeometry(const Body& body, Index edge) {
  const CurveUse use = CurveUseOf(body, edge);
  Require(use.curve != kNone, PK_ERROR_missing_geom, "the edge has no curve");
  const Curve& curve = *body.CurveAt(use.curve);
  const Interval interval = IntervalOf(body, body.edges[edge], use);
  const std::array ends = {curve.Evaluate(interval.low).position, curve.Evaluate(interval.high).position};
  Require(interval.Length() > 0 && IsFinite(ends[0]) && IsFinite(ends[1]), PK_ERROR_not_on_curve,
          "the edge covers nothing of its curve");
  return {use.curve, interval, ends, !use.reversed};
}

}  // namespace ostrel::kernel
