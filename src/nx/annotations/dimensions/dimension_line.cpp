#include "nx/annotations/dimensions/dimension_line.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/records/object_record.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

using Points = std::vector<Zel_Point3D>;

// The values of `annotationValue7` under which a line is stored the wrong way round for one of its ends.
constexpr int32_t kTurnedForSecondEnd = 1;
constexpr int32_t kTurnedForFirstEnd = 3;

// A stretch of a dimension line or arc that has no gap.
struct Run {
  Points points;
  bool is_arc = false;
  bool is_in_geometry = false;
};

double DistanceOfNearerEnd(const Points& points, const Zel_Point3D& tip) {
  return std::min(Distance(tip, points.front()), Distance(tip, points.back()));
}

class DimensionEndBuilder {
 public:
  DimensionEndBuilder(const UgObjectRecord& record, const UgDimensionEnd& end, Ref<st_geometric_set>& geometry)
      : record_(record), end_(end), geometry_(geometry) {}

  void CollectLines(int32_t& last_line) {
    std::vector<std::pair<int32_t, Points>> lines;
    for (const int32_t object : record_.objectArrays.objects) {
      if (const auto line = ConvertUgCurveObject(object, end_.line)) lines.emplace_back(object, line->points);
    }
    // Of a pair, the other line belongs to the other end.
    if (lines.size() == 2) lines.erase(lines.begin() + (IsNearer(lines[1].second, lines[0].second) ? 0 : 1));
    for (auto& [object, points] : lines) {
      if (IsStoredTurned(object, last_line)) std::ranges::reverse(points);
      AddRunsOfStrokes(points);
    }
  }

  void CollectArcs() {
    for (const UgArcPiece& arc : ListUgArcPieces(record_, end_.arc)) {
      Run run{.points = SampleUgArc(*arc.circle, arc.stretches.first()), .is_arc = true};
      if (run.points.size() < 2) continue;
      if (end_.arc == ObjectKind::ANN_ARC_dimension_arc2) {
        std::ranges::reverse(run.points);
      } else if (run.points.size() > 2) {
        AddToGeometry(run);
      }
      runs_.push_back(std::move(run));
    }
  }

  // The terminator follows the run that ends nearest to its tip. The others are drawn beside it.
  Ref<st_leader_terminator> Build() {
    if (runs_.empty()) return nullptr;
    const auto nearest =
        std::ranges::min_element(runs_, [this](const Run& a, const Run& b) { return IsNearer(a.points, b.points); });
    for (Run& run : runs_) {
      if (&run != &*nearest) AddToGeometry(run);
    }
    Points points = LeadFromTip(std::move(*nearest));
    AppendStub(points);
    PadLeaderPoints(points);

    double angle = GetUgArrowAngle(record_, end_.arrow);
    if (head_.type < 0) {
      TurnArrowheadRound(head_, points, record_.arrowLength, record_.arrowLength);
      angle += kPi;
    }
    CollapseDegenerateLeaderPoints(head_.tip, points);
    Ref<st_leader_terminator> terminator = NewLeaderTerminator(head_, points, record_.lineStyle1.colour, record_.layer);
    InsertLeaderStubPoint(*terminator, angle, record_);
    TransformLeaderTerminatorToSheet(*terminator, record_);
    return terminator;
  }

 private:
  bool IsNearer(const Points& a, const Points& b) const {
    return DistanceOfNearerEnd(a, head_.tip) < DistanceOfNearerEnd(b, head_.tip);
  }

  bool IsStoredTurned(int32_t line, int32_t& last_line) const {
    if (record_.annotationValue7 == kTurnedForSecondEnd) return std::exchange(last_line, line) == line;
    return record_.annotationValue7 == kTurnedForFirstEnd && std::exchange(last_line, line) == 0;
  }

  // The points are the ends of strokes, in pairs. Where one does not start at the end of the last, NX has left a gap.
  void AddRunsOfStrokes(const Points& ends) {
    const size_t first_run = runs_.size();
    for (size_t start = 0; start + 1 < ends.size(); start += 2) {
      if (start == 0 || !IsSameUgPoint(ends[start - 1], ends[start])) runs_.push_back({.points = {ends[start]}});
      runs_.back().points.push_back(ends[start + 1]);
    }
    if (ends.size() <= 2) return;
    for (size_t run = first_run; run < runs_.size(); ++run) AddToGeometry(runs_[run]);
  }

  void AddToGeometry(Run& run) {
    if (std::exchange(run.is_in_geometry, true)) return;
    Points points = run.points;
    MovePointsToSheet(UgAnnotationPlane(record_), points);
    for (size_t start = 0; start + 1 < points.size(); ++start) {
      if (IsSameUgPoint(points[start], points[start + 1])) continue;
      const Ref<st_line> line = MakeLine(points[start], points[start + 1]);
      SetEntityColourAndLayer(record_.colour, record_.layer, *line);
      AddSymbolItem(geometry_, line);
    }
  }

  // A line may run on past its arrow. The leader then goes from the tip to one end first, and from there to the other.
  Points LeadFromTip(Run run) const {
    Points& points = run.points;
    RemoveDuplicatePolylinePoints(points);
    if (run.is_arc || IsSameUgPoint(points.back(), head_.tip)) StartAtNearerEnd(points, head_.tip);
    if (IsSameUgPoint(points.front(), head_.tip)) {
      points.erase(points.begin());
    } else if (run.is_arc) {
      // The way to that end follows the arc.
      const auto distance = [this](const Zel_Point3D& point) { return Distance(point, head_.tip); };
      const Points passed(points.begin(), std::ranges::min_element(points, {}, distance));
      points.insert(points.begin(), passed.rbegin(), passed.rend());
    }
    return std::move(points);
  }

  // The short line that carries the text of a radius.
  void AppendStub(Points& points) const {
    const auto stub = ConvertFirstUgCurveObject(record_.objectArrays.objects, ObjectKind::ANN_LINE_stub_line);
    if (!stub) return;
    if (IsSameUgPoint(stub->points[0], points.back())) {
      points.push_back(stub->points[1]);
    } else if (IsSameUgPoint(stub->points[1], points.back())) {
      points.push_back(stub->points[0]);
    }
  }

  const UgObjectRecord& record_;
  const UgDimensionEnd& end_;
  Ref<st_geometric_set>& geometry_;
  UgArrowhead head_ = GetUgArrowheadGeometry(record_, end_.arrow);
  std::vector<Run> runs_;
};

}  // namespace

Ref<st_leader_terminator> BuildDimensionLineTerminator(const UgObjectRecord& record, const UgDimensionEnd& end,
                                                       int32_t& last_line, Ref<st_geometric_set>& geometry) {
  DimensionEndBuilder builder(record, end, geometry);
  builder.CollectLines(last_line);
  builder.CollectArcs();
  return builder.Build();
}

}  // namespace ostrel
