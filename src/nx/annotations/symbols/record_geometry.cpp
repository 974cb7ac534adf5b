/*
 * Turns the segments, lines and arcs of an annotation record into the leaders and elements of a
 * symbol. `ConvertRecordSegments` decides the way: lines only without arrows, leaders along arcs
 * when no lines are listed, and otherwise leaders along lines, followed by the remaining curves.
 * Each leader is built from a copy of the record that is cut down to one arrow, so the copy has to
 * be refilled for every arrow. The other public functions add single parts for annotations that
 * are put together elsewhere.
 */
#include "nx/annotations/symbols/record_geometry.h"

#include <span>
#include <utility>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/curves/drawing_curve.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/dimensions/leader_terminators.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/segment_terminator.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_transforms.h"
#include "util/keys.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// Gives 0 past the end, so the loops below can ask for the piece after an arrow without a check.
int32_t ObjectAt(const UgAnnotationPieces& pieces, size_t place) {
  return place < pieces.objects.size() ? pieces.objects[place] : 0;
}

// The leaders of an annotation are built one by one, each from a record that holds its one arrow and its pieces only.
void TakeArrow(UgObjectRecord& leader, const UgObjectRecord& record, size_t arrow) {
  // The values of the chosen arrow become the first of the leader, whatever their place in the
  // record.
  const auto values = std::span(record.segments).subspan(arrow * kUgSegmentValues, kUgSegmentValues);
  leader.segments.assign(values.begin(), values.end());
}

// An arrow that the builder makes nothing of adds no leader.
void AppendLeader(const UgObjectRecord& leader, st_symbol& symbol, OutputEntityList* extra = nullptr) {
  if (auto terminator = BuildLeaderTerminators(leader, UgArrowDirection::Stored, extra).first) {
    symbol.leaders.push_back(terminator);
  }
}

// The lines are listed as: those of the leaders without a stub, then the stub, then those of the leaders that share it.
// Gives what the last leader left to be drawn beside it.
OutputEntityList AddLeadersAlongLines(const UgObjectRecord& record, ObjectKind kind, st_symbol& symbol) {
  constexpr int32_t kDatumTriangle = -2;
  const UgAnnotationPieces& lines = record.objectArrays;
  UgObjectRecord leader = record;
  // `AddRecordArcsToSymbol` draws the arcs of a weld, so its leaders must not take them up.
  if (kind == ANN_WELD || kind == PMILW_WELD) leader.labelArrays = {};

  OutputEntityList extra;
  // A single line serves as the stub of all arrows.
  int32_t stub = lines.objects.size() == 1 ? lines.objects.front() : 0;
  for (size_t arrow = 0; arrow < CountUgArrows(record); ++arrow) {
    // With lines a, b, s, c, d and s as the stub, the first two arrows take a and b. The third
    // finds s at its own place and takes s and c, the fourth s and d: once there is a stub, each
    // arrow looks one place further.
    if (stub == 0 && IsUgObjectOfKind(ObjectAt(lines, arrow), ANN_LINE_stub_line)) stub = ObjectAt(lines, arrow);
    leader.arrowType1 = stub == 0 && record.entityKind == PMILW_DATUM ? kDatumTriangle : record.arrowType1;
    if (stub == 0) {
      leader.objectArrays.objects = {ObjectAt(lines, arrow)};
      leader.statusFlag = 1;
    } else {
      leader.objectArrays.objects = {stub, ObjectAt(lines, arrow + 1)};
    }
    TakeArrow(leader, record, arrow);
    AppendLeader(leader, symbol, &extra);
  }
  return extra;
}

void AddLeadersAlongArcs(const UgObjectRecord& record, st_symbol& symbol) {
  constexpr size_t kAngle = 2;
  UgObjectRecord leader = record;
  for (size_t arrow = 0; arrow < CountUgArrows(record); ++arrow) {
    // The first arc is shared, and each arrow has one of its own after it: of arcs s, a, b the
    // second arrow takes s and b.
    leader.labelArrays.objects = {ObjectAt(record.labelArrays, 0), ObjectAt(record.labelArrays, arrow + 1)};
    TakeArrow(leader, record, arrow);
    // Has to follow `TakeArrow`, which copies the stored value back in for each arrow.
    leader.segments[kAngle] = 0.0;
    AppendLeader(leader, symbol);
  }
}

void AddListedCurves(const UgObjectRecord& record, ObjectKind kind, st_symbol& symbol) {
  if (kind == ANN_LABEL_ON_PARENT) {
    for (const int32_t parent : record.labelArrays.objects) AddCurveToSymbol(ConvertUgCurve(parent), symbol);
  }
  const UgAnnotationPlane plane(record);
  // The first object is left out, as the leaders have used it. The list must not be empty, which
  // `ConvertRecordSegments` checks before it takes this way.
  for (const int32_t object : std::span(record.objectArrays.objects).subspan(1)) {
    const Ref<st_curve_select> curve = ConvertUgCurve(object);
    // Only polylines are moved to the sheet here; other curves are added as they were converted.
    if (st_polyline* line = curve->Get<st_polyline>()) MovePointsToSheet(plane, line->points);
    AddCurveToSymbol(curve, symbol);
  }
}

// On a sheet the line is drawn by its view.
void AddAssociatedLine(const UgObjectRecord& record, st_symbol& symbol) {
  const UgPartContext& part = CurrentPart();
  if (part.sheet_objects_pass || !IsUgObjectOfKind(record.assocObject, LINE)) return;
  const Ref<st_curve_select> line = ConvertUgCurve(record.assocObject);
  if (part.view_blanking_active) PlaceEntityInView(record.viewId, *line);
  AddCurveToSymbol(line, symbol);
}

// An arc without angles of its own has those of the one before it.
void AppendArcs(OutputEntityList& items, const UgObjectRecord& record, const UgAnnotationPlane& plane) {
  // Until an arc with two stored angles comes, arcs are full circles. If only the second of three
  // has angles, the first is full and the third repeats those of the second.
  ParameterRange angles = kFullTurn;
  for (size_t place = 0; place < record.labelArrays.objects.size(); ++place) {
    const Ref<st_circle> circle = GetUgArcPieceCircle(record, place);
    // Ends the whole list, so arcs after this one are not added either.
    if (!circle) return;
    const std::vector<double> stored = ReadUgObject(record.labelArrays.objects[place]).textList6;
    if (stored.size() == 2) angles = {stored[0], stored[1]};
    MovePointsToSheet(plane, {&circle->position.location, 1});
    AppendOutputEntity(items, st_new_tagged_select(MakeTrimmedCircle(circle, st_trim::AtParameter(angles.start),
                                                                     st_trim::AtParameter(angles.end))));
  }
}

}  // namespace

void ConvertRecordSegments(int32_t object, const UgObjectRecord& record, ObjectKind kind, st_symbol& symbol) {
  // Leaders that the symbol had before are lost, so others may be added only after this call.
  symbol.leaders.clear();
  symbol.header.id = object;
  if (CountUgArrows(record) == 0) {
    AddRecordLinesToSymbol(record, kind, symbol);
  } else if (record.objectArrays.objects.empty()) {
    AddLeadersAlongArcs(record, symbol);
  } else {
    const OutputEntityList extra = AddLeadersAlongLines(record, kind, symbol);
    AddListedCurves(record, kind, symbol);
    // Of what the last leader left over, only the first entity is drawn.
    if (!extra.empty()) AddCurveToSymbol(st_new_curve_select(extra.front()->entity), symbol);
  }
  AddAssociatedLine(record, symbol);
}

// The line must start at the arrow. Its first point is dropped, because the tip comes from the
// record.
Ref<st_leader_terminator> MakeLeaderTerminator(const st_polyline& line, const UgObjectRecord& record, size_t end) {
  if (line.points.size() < 2) return nullptr;
  // A colour without an entry under its key becomes 0.
  const int32_t colour = LookupKeyWords(record.lineStyle1.colour) ? record.lineStyle1.colour : 0;
  Ref<st_leader_terminator> terminator =
      NewLeaderTerminator(GetUgArrowheadGeometry(record, end), std::span(line.points).subspan(1), colour, 0);
  // The stub point goes in before the move, so that it is carried to the sheet with the rest.
  InsertLeaderStubPoint(*terminator, GetUgArrowAngle(record, end), record);
  TransformLeaderTerminatorToSheet(*terminator, record);
  return terminator;
}

void AddRecordLinesToSymbol(const UgObjectRecord& record, ObjectKind kind, st_symbol& symbol) {
  if (record.objectArrays.objects.empty()) return;
  const std::vector<Ref<st_polyline>> polylines = CollectUgDimensionLinePolylines(record);
  if (kind != DIM_ASSORT) return AddPolylinesToSymbol(polylines, symbol);
  for (const Ref<st_polyline>& polyline : polylines) {
    const std::vector<Zel_Point3D>& ends = polyline->points;
    // The points of an assorted dimension are pairs of ends: six points give three separate lines,
    // with no joins between them. An odd last point is dropped.
    for (size_t start = 0; start + 1 < ends.size(); start += 2) {
      AddCurveToSymbol(st_new_curve_select(st_new_polyline({ends[start], ends[start + 1]})), symbol);
    }
  }
}

void AddRecordArcsToSymbol(st_symbol& symbol, const UgObjectRecord& record) {
  const UgAnnotationPlane plane(record);
  OutputEntityList items;
  AppendArcs(items, record, plane);
  for (const int32_t object : record.objectArrays.objects) {
    const Ref<st_polyline> line = ConvertUgCurveObject(object, ANN_LINE_centerline);
    if (!line) continue;
    MovePointsToSheet(plane, line->points);
    AppendOutputEntity(items, st_new_tagged_select(line));
  }
  // The arcs and then the centre lines go in front of what the symbol already holds.
  symbol.elements.insert(symbol.elements.begin(), items.begin(), items.end());
}

}  // namespace ostrel
