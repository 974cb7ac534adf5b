/*
 * Builds geometric sets from annotation objects that are stored as plain lines and arcs. Stroke
 * coordinates go through the object's plane to the sheet, arcs are trimmed from their circles, and
 * both collect in a SheetCurveList that finally becomes the set. Two separate settings steer this:
 * `view_blanking_active` decides whether strokes skip the clipping, and `sheet_mode` whether the
 * record keeps its anchor and the set is marked for the model.
 */
#include "nx/annotations/curves/object_curves.h"

#include <algorithm>
#include <cmath>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_attributes.h"
#include "nx/records/output_entities.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/sheet_curve_list.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

// All arrows of an object have the size and the angle that its first one stores.
UgArrowhead GetSharedArrowhead(const UgObjectRecord& record, size_t arrow) {
  constexpr size_t kIncludedAngle = 4;
  constexpr size_t kSize = 5;
  UgArrowhead head = GetUgArrowheadGeometry(record, arrow);
  // The length must be settled before the width, which is derived from it: a length of 4 and a
  // tangent of 0.5 give a width of 2. Without a view transform the length stays as
  // GetUgArrowheadGeometry returned it.
  if (const auto& view = CurrentPart().sheet->view_transform) head.length = view->scale * record.segments[kSize];
  head.width = std::tan(record.segments[kIncludedAngle]) * head.length;
  return head;
}

// Arrow i lies at an end of line i.
void AddLeaders(const UgObjectRecord& record, const UgAnnotationPlane& plane,
                std::vector<Ref<st_leader_terminator>>& leaders) {
  const std::vector<int32_t>& lines = record.objectArrays.objects;
  // Arrows and lines are paired by index, so with three arrows and two lines the third arrow gets
  // no leader.
  for (size_t arrow = 0; arrow < std::min(CountUgArrows(record), lines.size()); ++arrow) {
    std::vector<Zel_Point3D> points = ReadUgSegmentPolyline(lines[arrow], plane)->points;
    if (points.empty()) continue;
    UgArrowhead head = GetSharedArrowhead(record, arrow);
    // The points are already on the sheet, so the tip has to be moved there before the ends are
    // compared with it.
    head.tip = plane.ToSheet(head.tip.x, head.tip.y);
    StartAtNearerEnd(points, head.tip);
    // The tip takes the place of the nearer end. A line of two points is left with one here, hence
    // the padding afterwards.
    points.erase(points.begin());
    PadLeaderPoints(points);
    leaders.push_back(NewLeaderTerminator(head, points, record.colour, record.layer));
  }
}

// Unlike the lines, the arcs are taken as they are stored.
void AddArcs(SheetCurveList& list, const UgObjectRecord& record, int32_t colour, int32_t layer) {
  for (const UgArcPiece& piece : ListUgArcPieces(record)) {
    const std::vector<double>& angles = piece.stretches.angles;
    // Angles come in pairs of start and end. Four of them give the arcs 0 to 1 and 2 to 3, and the
    // gap between stays open; an odd last angle is ignored.
    for (size_t start = 0; start + 1 < angles.size(); start += 2) {
      const auto arc = st_new_curve_select(TrimUgCircle(*piece.circle, {angles[start], angles[start + 1]}));
      SetEntityColourAndLayer(colour, layer, *arc);
      AddCurveToSheet(list, *arc, SheetCurveMode::ClippedToView);
    }
  }
}

// The model shows such an object only in the view that it belongs to.
void MarkForModel(int32_t object, const UgObjectRecord& record, st_header& header) {
  if (record.statusFlag == 1 && IsUgObjectVisibleInView(object, record)) {
    header.view_id = kUgShownInModelView;
    header.use = record.headerClass;
  } else {
    header.blanked = 1;
  }
}

}  // namespace

Ref<st_polyline> ReadUgSegmentPolyline(int32_t object, const UgAnnotationPlane& plane) {
  const std::vector<double> coordinates = ReadUgObject(object).textList7;
  Ref<st_polyline> polyline = st_new_polyline();
  // The count is rounded down to whole strokes, so an incomplete one at the end is dropped.
  // AddUgStrokesToSheet takes the points in pairs and relies on this.
  for (size_t x = 0; x < coordinates.size() - coordinates.size() % kUgStrokeValues; x += 2) {
    polyline->points.push_back(plane.ToSheet(coordinates[x], coordinates[x + 1]));
  }
  return polyline;
}

void AddUgStrokesToSheet(SheetCurveList& list, int32_t object, const UgAnnotationPlane& plane, int32_t colour,
                         int32_t layer) {
  const bool is_in_model = CurrentPart().view_blanking_active;
  const Ref<st_polyline> ends = ReadUgSegmentPolyline(object, plane);
  for (size_t start = 0; start < ends->points.size(); start += 2) {
    const Ref<st_curve_select> stroke = st_new_curve_select(MakeLine(ends->points[start], ends->points[start + 1]));
    SetEntityColourAndLayer(colour, layer, *stroke);
    stroke->header.blanked = is_in_model && layer == 0 ? 1 : 0;
    // MakeSetOfCurves reads the header of the entity, not that of the select, so the blanking has
    // to be copied over.
    stroke->entity->header = stroke->header;
    if (is_in_model) {
      list.curves.push_back(stroke);
    } else {
      AddCurveToSheet(list, *stroke, SheetCurveMode::ClippedToView);
    }
  }
}

Ref<st_geometric_set> MakeSetOfCurves(const SheetCurveList& list) {
  Ref<st_geometric_set> set = st_new_geometric_set();
  for (const Ref<st_curve_select>& curve : list.curves) {
    const Ref<st_tagged_select> item = st_new_tagged_select(curve->entity);
    item->header = curve->entity->header;
    AppendOutputEntity(set->elements, item);
  }
  return set;
}

Ref<st_geometric_set> ConvertUgObjectCurves(int32_t object, int32_t colour, int32_t layer,
                                            std::vector<Ref<st_leader_terminator>>* leaders) {
  UgObjectRecord record = ReadUgObject(object);
  // Both must be 0 for the object's own values to apply: colour 0 with layer 5 is used as given.
  if (colour == 0 && layer == 0) {
    colour = record.colour;
    layer = record.layer;
  }
  const bool is_for_model = CurrentPart().sheet_mode == UgSheetMode::Model;
  // This has to happen before the plane is built from the record. The record is a local copy, so
  // nothing else sees the change.
  if (!is_for_model) record.anchorPoint = 0;
  const UgAnnotationPlane plane(record);

  if (leaders) AddLeaders(record, plane, *leaders);
  SheetCurveList curves;
  for (const int32_t line : record.objectArrays.objects) AddUgStrokesToSheet(curves, line, plane, colour, layer);
  AddArcs(curves, record, colour, layer);

  Ref<st_geometric_set> set = MakeSetOfCurves(curves);
  SetEntityColourAndLayer(record.colour, layer, *set);
  if (is_for_model) MarkForModel(object, record, set->header);
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) CopyUgIdList(entry->refSets, set->header);
  set->header.name = record.name;
  return set;
}

Ref<st_geometric_set> ConvertUgObjectCurvesForModel(int32_t object) {
  Ref<st_geometric_set> set = ConvertUgObjectCurves(object);
  // Only the header of the set changes; its items keep the layer that they were given.
  if (set->header.layer == 0) set->header.layer = kUgNoLayer;
  set->header.id = GetUgObjectId(object);
  return set;
}

}  // namespace ostrel
