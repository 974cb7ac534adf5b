/*
 * Lays out a leader from its symbol outwards: the anchor, the end of the elbow, then the stored
 * points up to the arrow tip. The way is put together in the plane of the annotation, with Z at
 * zero, and moved to the sheet as a whole. Only then is it reversed, because a terminator starts
 * at its head. The extra line and the circle are made on the same way.
 */
#include "nx/annotations/symbols/label_leader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

using Points = std::vector<Zel_Point3D>;

constexpr int32_t kForward = 2;  // Of `annotationCode4`.
// Stands in `refs` for a first point that the leader lacks.
constexpr int32_t kNoPoint = -1;

// Nothing when the object holds no point. Z is dropped, as the way is laid out in a plane.
std::optional<Zel_Point3D> ReadLeaderPoint(int32_t object, const UgObjectRecord& leader) {
  std::optional<Zel_Point3D> point = ReadUgAnnotationPoint(object);
  if (!point) return std::nullopt;
  if (CurrentPart().view_blanking_active) point = TransformUgViewPoint(*point, leader);
  return Zel_Point3D(point->x, point->y, 0.0);
}

// The two projection symbols are not centred on their anchor. Gives how far from it their leader starts.
std::optional<double> GetCaptionOffset(const UgObjectRecord& label, bool is_forward) {
  constexpr double kNearSide = 0.3;
  constexpr double kFarSide = 1.5;
  // The whole text must match. The two captions swap their near and far sides, so a forward leader
  // starts at 1.5 for one and at 0.3 for the other.
  if (label.text == "Third Angle Projection") return is_forward ? kFarSide : kNearSide;
  if (label.text == "First Angle Projection") return is_forward ? kNearSide : kFarSide;
  return std::nullopt;
}

// A segment lists its start and its end, so the way passes every other point, and then the last.
void AppendStoredPoints(Points& points, const UgObjectRecord& leader, bool lacks_first) {
  const std::vector<int32_t>& refs = leader.refs;
  const auto append = [&](int32_t object) {
    if (const std::optional<Zel_Point3D> point = ReadLeaderPoint(object, leader)) points.push_back(*point);
  };
  append(refs[lacks_first ? 1 : 0]);
  // With references a, b, c, d the way is a, c, d. The bound leaves the last reference to the line
  // below, so that it is not added twice.
  for (size_t start = 2; start + 1 < refs.size(); start += 2) append(refs[start]);
  // With only a missing first point and b, the last reference is the b that was added already.
  if (refs.back() != (lacks_first ? refs[1] : 0)) append(refs.back());
}

}  // namespace

UgLabelLeader ConvertSheetLabel(int32_t leader, const UgObjectRecord& label, UgElbow elbow) {
  constexpr double kGrowthPerScale = 0.185;
  const UgObjectRecord record = ReadUgObject(leader);
  if (record.refs.empty()) return {};
  const UgAnnotationPlane plane(label);
  const bool is_forward = record.annotationCode4 == kForward;
  const double angle = DegreesToRadians(record.leaderValue);
  const Zel_Vector3D outwards = Zel_Vector3D(std::cos(angle), std::sin(angle), 0.0) * (is_forward ? 1 : -1);
  const Zel_Point3D anchor = ReadLeaderPoint(record.targetRef, record).value_or(Zel_Point3D());

  const std::optional<double> caption_offset = GetCaptionOffset(label, is_forward);
  // A symbol scale of 10 lengthens the elbow by 1.85. A caption shifts the start instead, and its
  // elbow keeps the stored length.
  const double growth = !caption_offset && elbow == UgElbow::GrowsWithSymbol ? kGrowthPerScale * label.symbolScale : 0;
  const Zel_Point3D start = anchor + outwards * caption_offset.value_or(0.0);
  // These two points are there even when no stored point can be read, so the way always has a last
  // point for the tip.
  Points points{start, start + outwards * (record.elbowLength + growth)};
  const bool lacks_first = record.refs.size() > 1 && record.refs.front() == kNoPoint;
  AppendStoredPoints(points, record, lacks_first);
  MovePointsToSheet(plane, points);

  UgLabelLeader result;
  if (lacks_first && points.size() > 2) result.extra_leader = st_new_polyline({points[0], points[1], points[2]});
  if (record.annotationValues2[UgObjectRecord::kLeaderCircle] == -1) {
    // Measured from the anchor by the stored length, without the growth or the caption offset that
    // the way includes.
    const Zel_Point3D centre = anchor + outwards * record.elbowLength;
    result.circle =
        st_new_circle_from_zel_points(plane.ToSheet(centre.x, centre.y), kUnitX, kUnitZ, record.circleDiameter / 2);
    SetEntityColourAndLayer(record.colour, record.layer, *result.circle);
  }

  UgArrowhead head = GetUgArrowheadGeometry(record, 0);
  // The last point becomes the tip and leaves the list. A way of start, elbow, p and q gives the
  // tip q and the points p, elbow, start.
  head.tip = points.back();
  points.pop_back();
  std::ranges::reverse(points);
  PadLeaderPoints(points);
  result.terminator = NewLeaderTerminator(head, points, record.colour, record.layer);
  return result;
}

}  // namespace ostrel
