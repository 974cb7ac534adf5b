/*
 * Gathers the point lists that a leader runs along from a record's lines and arcs. The order in
 * which pieces are added matters, because the terminator builder picks them by their place from
 * the end. LINE and ARC pieces are turned towards the first arrow's tip, while a dimension line
 * keeps its stored direction. The dimension arc comes last, since a dimension line decides whether
 * it becomes a piece.
 */
#include "nx/annotations/dimensions/leader_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/records/object_record.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

using Points = std::vector<Zel_Point3D>;

// Compares the plain numbers, so 0 and a full turn count as different angles.
bool IsSameAngle(double a, double b) { return std::abs(a - b) < kUgPieceTolerance; }

// Adds the first object of the kind; false when there is none.
bool AddPiece(UgLeaderPieces& found, std::span<const int32_t> objects, ObjectKind kind) {
  const Ref<st_polyline> piece = ConvertFirstUgCurveObject(objects, kind);
  if (!piece) return false;
  RemoveDuplicatePolylinePoints(piece->points);
  found.pieces.push_back(std::move(piece->points));
  return true;
}

// Only the front is compared, so a piece that touches the tip with neither end is reversed too.
// The piece must not be empty.
void StartAt(const Zel_Point3D& tip, Points& piece) {
  if (!IsSameUgPoint(piece.front(), tip)) std::ranges::reverse(piece);
}

// The stretches of the first dimension arc, joined with that of the second when there is one.
UgArcPieceTrims JoinStretches(const UgArcPieceTrims& stretches, const UgObjectRecord& record) {
  const std::vector<UgArcPiece> second_arcs = ListUgArcPieces(record, ObjectKind::ANN_ARC_dimension_arc2);
  if (second_arcs.empty()) return stretches;
  const ParameterRange first = stretches.first();
  const ParameterRange second = second_arcs.back().stretches.first();
  // The overlap is counted once. A first arc from 1 to 3 and a second from 2 to 3 give 2, 3, 1, 2.
  // Without a common end, 1 to 2 and 1 to 3 give 1, 2, 2, 3.
  if (IsSameAngle(second.end, first.end)) return {{second.start, second.end, first.start, second.start}};
  return {{second.start, first.end, first.end, second.end}};
}

// What follows the second stretch: the first, or the way back over both when they meet.
Points SampleRestOfArc(const st_circle& circle, const UgArcPieceTrims& stretches) {
  // When the stretches meet, both are sampled in one sweep and reversed, so that the result goes
  // on from where the stretch already sampled ended.
  if (!IsSameAngle(stretches.trims().start, stretches.first().end)) return SampleUgArc(circle, stretches.first());
  Points points = SampleUgArc(circle, {stretches.first().start, stretches.trims().end});
  std::ranges::reverse(points);
  return points;
}

void AddDimensionArc(UgLeaderPieces& found, const UgObjectRecord& record, bool has_dimension_line,
                     OutputEntityList* extra) {
  const std::vector<UgArcPiece> arcs = ListUgArcPieces(record, ObjectKind::ANN_ARC_dimension_arc1);
  if (arcs.empty()) return;
  const st_circle& circle = *arcs.front().circle;
  const UgArcPieceTrims stretches = JoinStretches(arcs.front().stretches, record);
  Points points = SampleUgArc(circle, stretches.trims());
  RemoveDuplicatePolylinePoints(points);
  if (points.size() < 2) return;

  // This path returns before `second_leader_arc` is filled, so a second arrow has to find its way
  // without the arc.
  if (has_dimension_line && extra) {
    const Ref<st_polyline> arc = st_new_polyline(std::move(points));
    SetEntityColourAndLayer(record.lineStyle3.colour, record.layer, *arc);
    extra->push_back(st_new_tagged_select(arc));
    return;
  }
  // Copied before the rest of the arc is appended, so the second arrow runs back over this one
  // stretch only.
  found.second_leader_arc.assign(points.rbegin(), points.rend());
  if (has_dimension_line) return;
  if (stretches.has_second()) {
    const Points rest = SampleRestOfArc(circle, stretches);
    points.insert(points.end(), rest.begin(), rest.end());
  }
  found.pieces.push_back(std::move(points));
}

}  // namespace

UgLeaderPieces CollectLeaderPieces(const UgObjectRecord& record, OutputEntityList* extra) {
  if (extra) extra->clear();
  std::vector<int32_t> lines = record.objectArrays.objects;
  // A single line that is stored turned round is named by its index negated.
  const bool turned = lines.size() == 1 && record.statusFlag == 1;
  // An index of -57 becomes 57, and a positive one stays. The lower bound keeps std::abs from
  // overflowing on the smallest int32_t.
  if (turned) lines.front() = std::abs(std::max(lines.front(), -std::numeric_limits<int32_t>::max()));
  const Zel_Point3D tip = GetUgArrowTip(record, 0);
  UgLeaderPieces found{.line_found = turned};

  if (AddPiece(found, lines, ObjectKind::LINE)) {
    found.line_found = true;
    StartAt(TransformUgViewPoints(tip.x, tip.y, record), found.pieces.back());
  }
  found.arc_found = AddPiece(found, record.labelArrays.objects, ObjectKind::ARC);
  if (found.arc_found) StartAt(tip, found.pieces.back());
  const bool has_dimension_line = AddPiece(found, lines, ObjectKind::ANN_LINE_dimension_line1);
  AddDimensionArc(found, record, has_dimension_line, extra);
  return found;
}

}  // namespace ostrel
