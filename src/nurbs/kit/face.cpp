// The loop check of a trimmed face.
#include "nurbs/kit/face.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {
namespace {

// Walks round each loop of a face and compares the start of every trimming curve with the end of
// the one before it. A gap is handed to my_fix_trim_curves with its width, the face's region and
// whether the speeds of the two curves differ greatly, then measured again for the warning and the
// statistics. On request the gap that is left is carried through the surface into space to raise
// the entry's tolerance.
constexpr double kUnevenSpeeds = 10.0;
// An absolute width in the parameter plane. A gap up to this size after the repair gives no
// warning.
constexpr double kClosedGap = 1e-12;
// A larger gap, relative to the region, is no rounding: the loop is open on purpose, as at a pole.
constexpr double kWarningShare = 0.001;

double GapWidth(const KitTrimEntry& next, const KitTrimEntry& previous) {
  return Distance(next.curve.EndPoint(next.Entry()), previous.curve.EndPoint(previous.Exit()));
}

bool HaveUnevenSpeeds(const KitTrimEntry& next, const KitTrimEntry& previous) {
  const auto speed = [](const KitTrimEntry& entry, KitCurveEnd end) {
    return (*entry.curve.Evaluate(entry.ParameterAt(end), 1))[1].Length();
  };
  const double entering = speed(next, next.Entry());
  const double leaving = speed(previous, previous.Exit());
  // Multiplying instead of dividing copes with a speed of zero: two zero speeds count as even,
  // zero against a positive one as uneven. Speeds 25 and 2 are uneven, as 25 > 20; 15 and 2 are
  // not.
  return entering > kUnevenSpeeds * leaving || leaving > kUnevenSpeeds * entering;
}

void AdjustTolerance(KitTrimEntry& next, const KitTrimEntry& previous) {
  if (!KitIsKindOf(next, KitKind::CurveOnSurface)) return;
  const auto in_space = [&](const Zel_Point3D& place) { return next.surface->PointAt({place.x, place.y}); };
  const double gap =
      Distance(in_space(next.curve.EndPoint(next.Entry())), in_space(previous.curve.EndPoint(previous.Exit())));
  // Only ever raises the tolerance: with 0.01 stored, a gap of 0.02 gives 0.04 and a gap of 0.003
  // leaves 0.01.
  next.tolerance = std::max(next.tolerance, 2.0 * gap);
}

}  // namespace

KitUvBox KitFace::Region() const {
  // A reversed range, so that the first point sets both ends. A face without control points gets
  // it back unchanged.
  constexpr KitInterval kEmpty{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  KitUvBox region{kEmpty, kEmpty};
  const auto include = [](KitInterval& range, double t) { range = {std::min(range.start, t), std::max(range.end, t)}; };
  for (const Loop& loop : loops) {
    for (const KitTrimEntry& entry : loop) {
      for (const MyNurbsPoint& stored : entry.curve.Record().points) {
        const Zel_Point3D point = my_N_to_cartesian(stored);
        include(region.u, point.x);
        include(region.v, point.y);
      }
    }
  }
  return region;
}

KitResult<KitGapStatistics> KitFace::CheckLoops(NurbsKitContext& context, bool adjust_tolerances) {
  if (loops.size() > context.cache_sizes.face_loops) return KitStatus::Missing;
  // Taken once, before any repair, so that the joints are all judged against the same size.
  const KitUvBox region = Region();
  const double diagonal = std::hypot(region.u.Length(), region.v.Length());
  KitGapStatistics statistics;
  for (Loop& loop : loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      KitTrimEntry& next = loop[i];
      // The first entry is joined to the last, which closes the loop. In a loop of one entry both
      // references name the same curve.
      KitTrimEntry& previous = i == 0 ? loop.back() : loop[i - 1];
      const double before = GapWidth(next, previous);
      // Only an exact zero is skipped; such a joint enters neither the statistics nor the
      // tolerances.
      if (before == 0.0) continue;
      const auto fixed = my_fix_trim_curves(context, next, previous, next.start_vertex,
                                            {before, region, HaveUnevenSpeeds(next, previous)});
      // Ends the whole check; repairs made at earlier joints stay.
      if (!fixed) return fixed.Status();

      const double after = GapWidth(next, previous);
      // For a region of 3 by 4 the diagonal is 5, so gaps between 1e-12 and 0.005 give a warning.
      if (after > kClosedGap && after < kWarningShare * diagonal) {
        KitReport(kKitWarning, "Gap Still Exists After my_fix_trim_curves");
      }
      if (adjust_tolerances) AdjustTolerance(next, previous);
      statistics = {statistics.repairs + (*fixed ? 1 : 0), std::max(statistics.largest_before, before),
                    std::max(statistics.largest_after, after)};
    }
  }
  return statistics;
}

}  // namespace ostrel
