/*
 * Turns the pieces of a leader into one or two arrows on the sheet. The arrow at which the pieces
 * start is chosen before a stub line is appended, because the choice looks at the last piece. The
 * first terminator follows the pieces. The second, if there are two arrows, follows the reversed
 * dimension arc, or else a second dimension line or the straight way between the tips. Both end in
 * the same placing step.
 */
#include "nx/annotations/dimensions/leader_terminators.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/leader_pieces.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/partfile/part_context.h"
#include "nx/records/object_record.h"

namespace ostrel {
namespace {

using Points = std::vector<Zel_Point3D>;

// Arrowhead types, as `MapUgArrowheadType` gives them.
constexpr int32_t kOpenArrow = 1;
constexpr int32_t kTurnedClosedArrow = -2;
constexpr int32_t kCircle = 5;
constexpr int32_t kDot = 6;

// The arrow at which the pieces start.
size_t FindFirstArrow(const UgObjectRecord& record, const UgLeaderPieces& found) {
  if (CountUgArrows(record) == 1) return 0;
  const Points& last = found.pieces.back();
  // With one piece its first point is tested, with two the second point of the last piece. The
  // minimum keeps the index inside a shorter piece. There must be at least one piece, which the
  // caller has checked.
  return IsSameUgPoint(last[std::min(found.pieces.size(), last.size()) - 1], GetUgArrowTip(record, 0)) ? 0 : 1;
}

// The last piece but one, and then the last, unless that only repeats an ARC.
Points LeadAlongPieces(UgArrowhead& head, const UgLeaderPieces& found) {
  Points points = found.pieces[found.pieces.size() - 2];
  if (head.type < 0) {
    const bool stands_on_circle = CurrentPart().circleEdgeMarker == ZEL_TYPE_CIRCLE;
    // Type -2 becomes 1 when the part's marker is a circle. Otherwise the sign is dropped, so -2
    // becomes 2.
    head.type = stands_on_circle && head.type == kTurnedClosedArrow ? kOpenArrow : -head.type;
    head.tip = points.front();
  }
  // The terminator's polyline already starts at the tip, so a point there would double it. A
  // single point stays, to keep the list from running empty.
  if (points.size() > 1 && IsSameUgPoint(points.front(), head.tip)) points.erase(points.begin());
  if (!found.arc_found) points.insert(points.end(), found.pieces.back().begin(), found.pieces.back().end());
  PadLeaderPoints(points);
  return points;
}

// The tip takes the place of the first point.
Points LeadAlongOnlyPiece(UgArrowhead& head, const UgLeaderPieces& found, double stored_length) {
  constexpr double kWayBack = 1e-5;
  Points points = found.pieces.front();
  // If this puts the tip last, the next step turns the piece back. The reversal lasts only when
  // the new last point is off the tip.
  if (found.line_found) std::ranges::reverse(points);
  // A piece that ends at the tip would be lost.
  if (IsSameUgPoint(points.back(), head.tip)) StartAtNearerEnd(points, head.tip);
  // Padding comes before the erasure, so even an arc of one point leaves something to lead along.
  if (found.arc_found) PadLeaderPoints(points);
  points.erase(points.begin());
  // Runs after the first point is gone, because the direction is taken from the tip to the first
  // point left.
  if (head.type < 0) TurnArrowheadRound(head, points, stored_length, kWayBack);
  return points;
}

Ref<st_leader_terminator> PlaceTerminator(const UgObjectRecord& record, const UgArrowhead& head, const Points& points,
                                          std::optional<double> angle) {
  const int32_t colour = record.lineStyle1.colour != 0 ? record.lineStyle1.colour : record.colour;
  Ref<st_leader_terminator> terminator = NewLeaderTerminator(head, points, colour, record.layer);
  // The angle is measured in the annotation plane, so the stub point must go in before the move to
  // the sheet.
  if (angle) InsertLeaderStubPoint(*terminator, *angle, record);
  TransformLeaderTerminatorToSheet(*terminator, record);
  return terminator;
}

Ref<st_leader_terminator> BuildFirst(const UgObjectRecord& record, const UgLeaderPieces& found, size_t arrow,
                                     UgArrowDirection direction) {
  UgArrowhead head = GetUgArrowheadGeometry(record, arrow);
  // Read before the points are made, since that step changes a negative type to a positive one.
  // Such a head gets half a turn: a stored angle of 0 becomes pi.
  const double angle = GetUgArrowAngle(record, arrow) + (head.type < 0 ? kPi : 0.0);
  const Points points =
      found.pieces.size() > 1 ? LeadAlongPieces(head, found) : LeadAlongOnlyPiece(head, found, record.arrowLength);
  return PlaceTerminator(record, head, points,
                         direction == UgArrowDirection::Stored ? std::optional(angle) : std::nullopt);
}

// For a record of two arrows.
Ref<st_leader_terminator> BuildSecond(const UgObjectRecord& record, Points points, size_t arrow) {
  if (points.empty()) {
    const auto line = ConvertFirstUgCurveObject(record.objectArrays.objects, ObjectKind::ANN_LINE_dimension_line2);
    // With exactly two arrows, numbered 0 and 1, `1 - arrow` is the other one.
    points = line ? line->points : Points{GetUgArrowTip(record, arrow), GetUgArrowTip(record, 1 - arrow)};
  }
  // Padding first means that one point becomes three and then two, so the erasure cannot empty the
  // list.
  PadLeaderPoints(points);
  points.erase(points.begin());

  UgArrowhead head = GetUgArrowheadGeometry(record, arrow);
  head.type = MapUgArrowheadType(record.arrowType1);
  constexpr size_t kSizeOfSecondArrow = 11;
  if (head.type == kCircle || head.type == kDot) head.width = head.length = record.segments[kSizeOfSecondArrow];
  return PlaceTerminator(record, head, points, GetUgArrowAngle(record, arrow));
}

}  // namespace

UgLeaderTerminators BuildLeaderTerminators(const UgObjectRecord& record, UgArrowDirection direction,
                                           OutputEntityList* extra) {
  UgLeaderPieces found = CollectLeaderPieces(record, extra);
  if (found.pieces.empty()) return {};
  const size_t first_arrow = FindFirstArrow(record, found);
  if (const auto stub = ConvertFirstUgCurveObject(record.objectArrays.objects, ObjectKind::ANN_LINE_stub_line)) {
    RemoveDuplicatePolylinePoints(stub->points);
    found.pieces.push_back(stub->points);
  }

  UgLeaderTerminators terminators{.first = BuildFirst(record, found, first_arrow, direction)};
  if (CountUgArrows(record) == 2) {
    // The arc may be moved out here, since the first terminator is finished and nothing reads it
    // afterwards.
    terminators.second = BuildSecond(record, std::move(found.second_leader_arc), 1 - first_arrow);
  }
  return terminators;
}

}  // namespace ostrel
