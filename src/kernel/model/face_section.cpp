// Each loop is walked once, telling for every sample on which side of the line it lies. Where the side changes, the
// loop's direction says whether the line enters the face or leaves it; sorted along the line, entries and exits pair
// up.
#include "kernel/model/face_section.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "kernel/model/edge_geometry.h"
#include "kernel/model/edge_split.h"
#include "kernel/model/face_domain.h"

namespace ostrel::kernel {
namespace {

// `along` is the loop's own value, which may lie whole periods outside the range; `key` is brought
// into the range for sorting.
struct Stop {
  BoundaryPoint point;
  double along = 0;  // The other parameter.
  bool is_entry = false;
  double key = 0;  // `along`, nudged so that at a seam the exit comes before the entry.
};

struct Station {
  const BoundaryPiece* piece = nullptr;
  const UvSample* sample = nullptr;
  Index corner = kNone;
  double tolerance = 0;
  // Even on the line, or on one of its repetitions; odd between them.
  int level = 0;

  bool IsOnLine() const { return level % 2 == 0; }
};

// Made for one line and used once: Run walks each loop to fill `stops_`, sorts them, and pairs
// them into stretches. Without stops the line is inside from end to end or not at all.
class Section {
 public:
  Section(const Body& body, Index face, Param param, double value)
      : body_(body),
        face_(face),
        chart_(SurfaceOfFace(body, face)),
        param_(param),
        along_(Other(param)),
        value_(value) {}

  std::vector<SectionStretch> Run() && {
    for (const Index loop : body_.faces[face_].loops) Walk(TraceOf(body_, loop));
    if (stops_.empty()) return WholeLine();
    std::ranges::sort(stops_, {}, &Stop::key);
    return chart_.Period(along_) > 0 ? PairAround() : PairAlong();
  }

 private:
  int LevelOf(const UvSample& sample, double tolerance) const {
    const double period = chart_.Period(param_);
    const double turns = period > 0 ? std::round((sample.uv[param_] - value_) / period) : 0;
    const double offset = sample.uv[param_] - value_ - turns * period;
    // The speed turns the offset in the parameter into a length, to be held against the tolerance.
    const bool on_line = std::abs(offset) * sample.speed[param_] <= tolerance;
    // With a period of 10 and the line at 2, a sample at 6.9 gives 0 turns and an offset of 4.9,
    // one at 7.1 gives 1 turn and -4.9: both have level 1, between 2 and 12.
    return 2 * TruncateToInt(std::clamp(turns, -1e6, 1e6)) + (on_line ? 0 : offset > 0 ? 1 : -1);
  }

  std::vector<Station> StationsOf(const LoopTrace& trace) const {
    std::vector<Station> stations;
    for (const BoundaryPiece& piece : trace.pieces) {
      const Index edge = body_.fins[piece.fin].edge;
      for (const UvSample& sample : piece.path) {
        Station station{&piece, &sample, kNone, kCutTolerance};
        if (&sample == &piece.path.front()) station.corner = piece.start_corner;
        if (&sample == &piece.path.back() || piece.along_pole) station.corner = piece.end_corner;
        if (edge != kNone && !sample.idle) station.tolerance = std::max(kCutTolerance, body_.edges[edge].tolerance);
        if (station.corner != kNone && !sample.idle) {
          const Index vertex = body_.fins[station.corner].end_vertex;
          if (vertex != kNone) station.tolerance = std::max(station.tolerance, body_.vertices[vertex].tolerance);
        }
        station.level = LevelOf(sample, station.tolerance);
        stations.push_back(station);
      }
    }
    return stations;
  }

  void Walk(const LoopTrace& trace) {
    std::vector<Station> stations = StationsOf(trace);
    const auto first_off = std::ranges::find_if(stations, [](const Station& at) { return !at.IsOnLine(); });
    if (first_off == stations.end()) {
      runs_along_edge_ = true;
      return;
    }
    // The walk begins and ends at that station; those before it are met one winding later.
    const double period = chart_.Period(param_);
    // One winding is two levels: from the line to the gap beside it, and on to the next
    // repetition.
    const int climb =
        period > 0 ? 2 * TruncateToInt(std::clamp(std::round(trace.winding[param_] / period), -1e6, 1e6)) : 0;
    // Starting off the line puts a station off the line at both ends of the walk, so each run on
    // the line is complete and the search for its end cannot overrun.
    std::vector<Station> walk(first_off, stations.end());
    for (auto station = stations.begin(); station <= first_off; ++station) {
      walk.push_back(*station);
      walk.back().level += climb;
    }

    // Seen with rising levels to the right and the line running upward.
    const bool face_on_left = trace.face_on_left == (param_ == Param::U);
    for (std::size_t from = 0, to = 1; to < walk.size(); from = to++) {
      while (walk[to].IsOnLine()) ++to;
      if (to > from + 1) {
        AddContact({walk.data() + from, to - from + 1}, face_on_left);
      } else if (walk[to].level != walk[from].level) {
        // A loop that runs rightward with the face on its left has the face above it, where the
        // line goes: an entry. For Param::V the axes change places, which mirrors the picture and
        // swaps left and right.
        AddCrossing(walk[from], walk[to], (walk[to].level > walk[from].level) == face_on_left);
      }
    }
  }

  void AddCrossing(const Station& from, const Station& to, bool is_entry) {
    // Between such stations there is no stretch of an edge's curve to cross, so the sample itself
    // must do.
    if (from.piece != to.piece || from.piece->along_pole || to.sample != from.sample + 1) {
      return AddStop(from, *from.sample, is_entry);
    }
    const double between = (from.sample->uv[param_] + to.sample->uv[param_]) / 2;
    // The trace is unrolled, so the repetition nearest to the two samples is meant. With a period
    // of 10 and the line at 2, samples at 11.5 and 12.5 are cut at 12.
    const double line = value_ + chart_.ShiftTowards(UvWith(param_, value_, 0), UvWith(param_, between, 0))[param_];
    const Curve& curve = *body_.CurveAt(CurveUseOf(body_, body_.fins[from.piece->fin].edge).curve);
    AddStop({from.piece}, CurveProjection(chart_, curve).Crossing(*from.sample, *to.sample, param_, line), is_entry);
  }

  // Stations on the line, between two that are not.
  void AddContact(std::span<const Station> contact, bool face_on_left) {
    const std::span<const Station> run = contact.subspan(1, contact.size() - 2);
    const bool arrives_rightward = contact.front().level < run.front().level;
    const bool leaves_rightward = contact.back().level > run.back().level;
    double rise = 0;
    double tolerance = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
      tolerance = std::max(tolerance, run[i].tolerance);
      if (i == 0 || run[i].sample != run[i - 1].sample + 1 || run[i].piece->along_pole) continue;
      rise += (run[i].sample->uv[along_] - run[i - 1].sample->uv[along_]) * run[i].sample->speed[along_];
    }

    if (std::abs(rise) <= 2 * tolerance) {
      // The loop came and went on one side, so it only touches the line.
      if (arrives_rightward != leaves_rightward) return;
      // A corner is taken first, so that no edge is cut right beside a vertex.
      const auto at_corner = std::ranges::find_if(run, [](const Station& at) { return at.corner != kNone; });
      const Station& station = at_corner != run.end() ? *at_corner : run[run.size() / 2];
      return AddStop(station, *station.sample, arrives_rightward == face_on_left);
    }
    // Beyond an edge on the line, the line is inside where the loop turns away from the face.
    runs_along_edge_ = true;
    // A loop that comes from the right with the face on its left and turns upward has the face
    // below it: the line was inside and leaves at the first station. One that comes from the left
    // has the lower part of the line outside, and no stop is made there.
    const bool upward = rise > 0;
    if ((arrives_rightward == face_on_left) != upward) AddStop(run.front(), *run.front().sample, !upward);
    if ((leaves_rightward == face_on_left) == upward) AddStop(run.back(), *run.back().sample, upward);
  }

  void AddStop(const Station& station, const UvSample& sample, bool is_entry) {
    // The step in the parameter that makes up the length kResolution, never more than 1 however
    // small the speed. On a periodic range an exit at the seam thus sorts last, and an entry there
    // first.
    const double nudge = kResolution / std::max(sample.speed[along_], kResolution);
    const double key = chart_.Range(along_).Reduce(sample.uv[along_] + (is_entry ? nudge : -nudge));
    stops_.push_back({{station.corner, station.piece->fin, sample.t}, sample.uv[along_], is_entry, key});
  }

  // A face hangs together, so a line that meets no loop is inside when it lies within the face's box.
  std::vector<SectionStretch> WholeLine() const {
    const bool can_be_inside =
        chart_.Period(along_) > 0 || (chart_.HasPole(along_, false) && chart_.HasPole(along_, true));
    if (runs_along_edge_ || !can_be_inside) return {};
    const UvBox box = BoxOf(body_, face_);
    const Interval side = box[param_];
    const double period = chart_.Period(param_);
    const double offset = Domain{{0, period}, period > 0}.Reduce(value_ - side.low);
    const double margin = 1e-7 * side.Length();
    // A line on the rim of the box only touches the face, hence the margin. A box as wide as the
    // period has no rim.
    const bool within = (offset > margin && offset < side.Length() - margin) || side.Length() == period;
    if (!within || box[along_].Length() < (1 - 1e-6) * chart_.Range(along_).Length()) return {};
    return {{chart_.Range(along_)}};
  }

  std::vector<SectionStretch> PairAround() const {
    const double period = chart_.Period(along_);
    std::vector<SectionStretch> stretches;
    for (std::size_t i = 0; i < stops_.size(); ++i) {
      const Stop& entry = stops_[i];
      const Stop& exit = stops_[(i + 1) % stops_.size()];
      RequireTurns(entry.is_entry != exit.is_entry);
      if (!entry.is_entry) continue;
      // Undoes the nudge but keeps the turn that the key is on: with a period of 10, `along` 12
      // and a key near 2 give 2.
      const double low = entry.along + period * std::round((entry.key - entry.along) / period);
      // The last stop is paired with the first, one period on: with a period of 10, an entry at 8
      // and an exit at 3 give 8 to 13.
      const double near_high = exit.key + (i + 1 == stops_.size() ? period : 0);
      const double high = exit.along + period * std::round((near_high - exit.along) / period);
      stretches.push_back({{low, high}, entry.point, exit.point});
    }
    return stretches;
  }

  std::vector<SectionStretch> PairAlong() const {
    const Domain& range = chart_.Range(along_);
    std::vector<SectionStretch> stretches;
    // A line whose first stop is an exit was inside from the start of the range, which only a pole
    // there allows.
    bool inside = !stops_.front().is_entry;
    RequireTurns(!inside || chart_.HasPole(along_, false));
    if (inside) stretches.push_back({range});
    for (const Stop& stop : stops_) {
      RequireTurns(stop.is_entry != inside);
      inside = stop.is_entry;
      if (inside) {
        // Runs to the end of the range until an exit cuts it short. If none comes, that end must
        // be a pole.
        stretches.push_back({{stop.along, range.high}, stop.point});
      } else {
        stretches.back().interval.high = stop.along;
        stretches.back().end = stop.point;
      }
    }
    RequireTurns(!inside || chart_.HasPole(along_, true));
    return stretches;
  }

  static void RequireTurns(bool condition) {
    Require(condition, PK_ERROR_system_error, "the line does not enter and leave the face by turns");
  }

  const Body& body_;
  Index face_;
  SurfaceChart chart_;
  Param param_;
  Param along_;
  double value_;
  std::vector<Stop> stops_;
  bool runs_along_edge_ = false;
};

}  // namespace

std::vector<SectionStretch> SectionOfFace(const Body& body, Index face, Param param, double value) {
  std::vector<SectionStretch> stretches = Section(body, face, param, value).Run();
  // Written so that a length that is no number is dropped as well.
  std::erase_if(stretches, [](const SectionStretch& stretch) { return !(stretch.interval.Length() > 0); });
  return stretches;
}

}  // namespace ostrel::kernel
