/*
 * Holds the steps on points and arrowheads that the builders of arrows share. Arrow data comes
 * from one flat array, `kUgSegmentValues` numbers to an arrow. A builder prepares its points in
 * the annotation plane, makes a terminator from them, may insert a stub point, and moves the
 * result to the sheet last, because stored tips and angles are measured in the plane.
 */
#include "nx/annotations/dimensions/leader_points.h"

#include <algorithm>
#include <cmath>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/annotations/text/segment_terminator.h"
#include "nx/records/object_counts.h"
#include "nx/records/object_record.h"
#include "nx/records/views/view_transforms.h"
#include "records/annotation/builders.h"
#include "records/geometry/curves/control_points.h"

namespace ostrel {
namespace {

double ArrowValue(const UgObjectRecord& record, size_t arrow, size_t place) {
  // With two arrows, a request for arrow 3 reads arrow 0, so the index stays within the groups
  // that were counted.
  const size_t count = CountUgArrows(record);
  return count == 0 ? 0.0 : record.segments[(arrow < count ? arrow : 0) * kUgSegmentValues + place];
}

}  // namespace

// The division drops an incomplete group at the end, so such a group is not taken for an arrow.
size_t CountUgArrows(const UgObjectRecord& record) { return record.segments.size() / kUgSegmentValues; }

Zel_Point3D GetUgArrowTip(const UgObjectRecord& record, size_t arrow) {
  return {ArrowValue(record, arrow, 0), ArrowValue(record, arrow, 1), 0.0};
}

double GetUgArrowAngle(const UgObjectRecord& record, size_t arrow) { return ArrowValue(record, arrow, 2); }

void StartAtNearerEnd(std::vector<Zel_Point3D>& points, const Zel_Point3D& tip) {
  if (Distance(tip, points.back()) < Distance(tip, points.front())) std::ranges::reverse(points);
}

void PadLeaderPoints(std::vector<Zel_Point3D>& points) { points.insert(points.end(), 2, Zel_Point3D(points.back())); }

void RemoveDuplicatePolylinePoints(std::vector<Zel_Point3D>& points) {
  if (points.size() <= 2) return;
  size_t kept = 0;
  // Works in place, as `kept` never overtakes `next`. After a pair the comparison starts afresh: A
  // A B B becomes A B, and A A A becomes A A. At least two points therefore remain.
  for (size_t next = 0; next < points.size(); ++next) {
    points[kept++] = points[next];
    if (next + 1 < points.size() && IsSameUgPoint(points[next], points[next + 1])) ++next;
  }
  points.resize(kept);
}

void CollapseDegenerateLeaderPoints(const Zel_Point3D& tip, std::vector<Zel_Point3D>& points) {
  constexpr double kOnTip = 1e-5;
  constexpr Zel_Vector3D kBeside{1e-6, 1e-6, 0.0};
  const auto is_on_tip = [&tip](const Zel_Point3D& point) { return st_points_equal(point, tip, kOnTip, 2); };
  // all_of is true for an empty list, so that too becomes the one point beside the tip.
  if (std::ranges::all_of(points, is_on_tip)) points = {tip + kBeside};
}

void TurnArrowheadRound(UgArrowhead& head, std::vector<Zel_Point3D>& points, double length, double way_back) {
  // The direction must be taken before the tip moves. With the tip at (0, 0), a first point at
  // (10, 0), a length of 3 and a way back of 0.5, the new tip is (3, 0) and the leader begins at
  // (2.5, 0).
  const Zel_Vector3D along = points.empty() ? Zel_Vector3D() : Normalized(points.front() - head.tip);
  head.type = -head.type;
  head.tip += along * length;
  points.insert(points.begin(), head.tip - along * way_back);
  for (size_t i = 1; i < points.size(); ++i) {
    // A point on the new tip takes over its predecessor, so the leader does not run into the tip
    // again.
    if (IsSameUgPoint(points[i], head.tip)) points[i] = points[i - 1];
  }
}

Ref<st_leader_terminator> NewLeaderTerminator(const UgArrowhead& head, std::span<const Zel_Point3D> points,
                                              int32_t colour, int32_t layer) {
  CountUgObjectType(ObjectKind::LEADER);
  Ref<st_leader_terminator> terminator = MakeRecord<st_leader_terminator>();
  SetEntityColourAndLayer(colour, layer, *terminator);
  st_fill_leader_terminator(*terminator, {head.type, head.tip, head.width, head.length}, points);
  terminator->curve->header = terminator->header;
  return terminator;
}

void InsertLeaderStubPoint(st_leader_terminator& terminator, double angle, const UgObjectRecord& record) {
  constexpr double kShareOfHead = 0.001;
  st_polyline* const leader = terminator.polyline();
  if (!leader || leader->points.size() < 2) return;
  const Zel_Point3D tip = leader->points[0];
  const Zel_Vector3D step = leader->points[1] - tip;
  // A step of (3, 4) gives 7 / 4 = 1.75. The result stays below the step's own length in whatever
  // direction it runs.
  double length = (std::abs(step.x) + std::abs(step.y)) / 4;
  // An arrow may point against its line. A point beyond the head would then lengthen the line.
  if (terminator.symbol.y_scale > 0) length = std::min(length, terminator.symbol.y_scale);
  // For a negative type this replaces both values above, including the limit by the head.
  if (MapUgArrowheadType(record.arrowType1) < 0) length = record.arrowLength * kShareOfHead;
  // Goes in behind point 0, so the leader still starts at the tip. The point lies at z = 0 in the
  // plane, so this has to come before the move to the sheet.
  leader->points.insert(leader->points.begin() + 1,
                        {tip.x + length * std::cos(angle), tip.y + length * std::sin(angle), 0.0});
}

void TransformLeaderTerminatorToSheet(st_leader_terminator& terminator, const UgObjectRecord& record) {
  const UgAnnotationPlane plane(record);
  MovePointsToSheet(plane, {&terminator.symbol.location, 1});
  if (st_polyline* leader = terminator.polyline()) MovePointsToSheet(plane, leader->points);
}

}  // namespace ostrel
