/*
 * Converts points, curves and bodies for the current view. A curve is read, wrapped by SelectCurve
 * and passed to DrawCurve, which places and clips it or applies its view edits, and appends the
 * pieces one by one. Bodies go another way: FindBodyOwner finds the reference that their edges are
 * listed under, and ConvertBodyInView gathers those edges into one set. The view transform comes
 * from the current part's sheet, so it must be set for this view before any of these calls.
 */
#include "nx/drawings/sheet_geometry.h"

#include <algorithm>
#include <optional>

#include "nx/partfile/part_context.h"
#include "nx/records/components/component_parts.h"
#include "nx/records/geometry/curve_readers.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/views/body_edges.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/view_clipping.h"
#include "nx/records/views/view_edits.h"
#include "records/bridges/irit_bridge.h"
#include "records/entity.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

// The readers mark what the model would hide; the walk has decided otherwise.
void MarkShown(st_header& header) { header.view_id = header.use = header.blanked = 0; }

// The record's textList3 names the views that leave the curve out.
bool IsHiddenInView(const UgObjectRecord& record, const SheetView& view) {
  return std::ranges::count(record.textList3, view.object) > 0;
}

// The curve must not be null; the callers test it first.
Ref<st_curve_select> SelectCurve(Ref<st_record> curve, int32_t object, const UgObjectRecord& record) {
  curve->header.use = 0;
  curve->header.id = object;
  ApplyRecordFontToEntity(record, *curve);
  Ref<st_curve_select> select = st_new_curve_select(curve);
  // The header is copied last, so that the select carries the id and the font set above.
  select->header = curve->header;
  return select;
}

void DrawCurve(st_curve_select& curve, const UgObjectRecord& record, SheetView& view) {
  SheetCurveList pieces;
  if (record.annotationEntries.empty()) {
    st_transform_entity(CurrentPart().sheet->view_transform, &curve);
    // Flattening has to follow the transform, because only then is z the depth in the view.
    if (curve.entity) FlattenCurve(*curve.entity);
    ClipUgCurveToView(curve, pieces);
  } else {
    // An edited curve is handed over untransformed, together with the edits of the first entry.
    // Those edits may belong to other views, so the current view is passed along.
    AddEdgeWithViewEdits(view.object, pieces, curve, record.annotationEntries.front().items);
  }
  for (const Ref<st_curve_select>& piece : pieces.curves) view.Append(piece);
}

// The circle that marks a detail on its parent view is drawn only while the label belongs to a view.
bool IsOrphanedDetailCircle(const UgObjectRecord& arc) {
  // The arc points to its label through labelValue5, and the label to its view through textValue.
  // An arc without such a label is an ordinary one and is not held back.
  return IsUgObjectOfKind(arc.labelValue5, ObjectKind::ANN_LABEL_ON_PARENT) &&
         !IsUgObjectOfKind(ReadUgObject(arc.labelValue5).textValue, ObjectKind::VIEW_base);
}

// Whatever is neither an arc nor an ellipse is read as a parabola, so the caller must pass only
// these three kinds.
Ref<st_trimmed_curve> ReadConic(const UgObjectEntry& object) {
  if (object.kind == ObjectKind::ARC) return ReadUgArc(object.objectIndex);
  return object.kind == ObjectKind::ELLIPSE ? ReadUgEllipse(object.objectIndex) : ReadUgParabola(object.objectIndex);
}

// What the edges of a body are listed under, and where a component's body lies.
struct BodyOwner {
  int32_t reference = 0;
  std::optional<st_transformation> placement;
};

// An object that is no SOLID_body is looked up as an occurrence in this view, and its component
// supplies both the reference and the placement. A body of the part itself must be unblanked, lie
// on a layer that the view shows and have a section record, whose key becomes the reference; it
// needs no placement.
std::optional<BodyOwner> FindBodyOwner(int32_t body, const SheetView& view) {
  if (!IsUgObjectOfKind(body, ObjectKind::SOLID_body)) {
    const std::optional<UgOccurrenceComponent> component = FindUgOccurrenceComponent(body, view.object);
    if (!component) return std::nullopt;
    return BodyOwner{component->occurrence_id, component->placement};
  }
  const UgObjectEntry& entry = *FindUgObjectEntry(body);
  if (entry.blanked == 1 || !IsUgLayerOn(view.record.layerVisible, entry.layer)) return std::nullopt;
  const std::optional<int32_t> section_key = FindUgSectionRecord(body);
  if (!section_key) return std::nullopt;
  return BodyOwner{*section_key, std::nullopt};
}

bool HasSolview(int32_t body) {
  return std::ranges::any_of(ReadUgObject(body).rowList,
                             [](int32_t object) { return IsUgObjectOfKind(object, ObjectKind::SOLVIEW); });
}

}  // namespace

void AddSheetPoint(const UgObjectEntry& object, SheetView& view) {
  const UgObjectRecord record = ReadUgObject(object.objectIndex);
  if (record.blanked == 1) return;
  const Ref<st_point> point = ReadUgPoint(object.objectIndex);
  if (!point) return;
  st_transform_entity(CurrentPart().sheet->view_transform, point.get());
  // The depth is dropped before the test, so the point is judged where it will be drawn.
  point->coordinates.z = 0.0;
  if (!IsUgPointObjectInView(point->coordinates)) return;
  MarkShown(point->header);
  ApplyRecordFontToEntity(record, *point);
  view.Append(point);
}

void AddSheetLine(const UgObjectEntry& object, SheetView& view) {
  const UgObjectRecord record = ReadUgObject(object.objectIndex);
  // The shaft of a section arrow is drawn with the section line.
  if (IsHiddenInView(record, view) || IsUgObjectOfKind(record.labelValue5, ObjectKind::SX_arrow_segment)) return;
  if (const Ref<st_line> line = ReadUgLine(object.objectIndex)) {
    DrawCurve(*SelectCurve(line, object.objectIndex, record), record, view);
  }
}

void AddSheetSpline(const UgObjectEntry& object, SheetView& view) {
  const UgObjectRecord record = ReadUgObject(object.objectIndex);
  const Ref<st_b_spline_curve> spline = ReadUgBCurve(object.objectIndex);
  if (!spline) return;
  const Ref<st_curve_select> curve = SelectCurve(spline, object.objectIndex, record);
  // An unclamped spline does not start and end at its outer control points, so it is clamped
  // before it is cut or clipped.
  if (IsBsplineCurveUnclamped(*curve)) ClampBsplineCurve(*curve);
  DrawCurve(*curve, record, view);
}

void AddSheetConic(const UgObjectEntry& object, SheetView& view) {
  const UgObjectRecord record = ReadUgObject(object.objectIndex);
  // A conic with an annotationValue3 of 0 is drawn in no view.
  if (record.annotationValue3 == 0 || IsHiddenInView(record, view)) return;
  if (object.kind == ObjectKind::ARC && IsOrphanedDetailCircle(record)) return;
  const Ref<st_trimmed_curve> conic = ReadConic(object);
  if (!conic) return;
  // The bounds of an edit measure the angle, which the exact form does not keep as its parameter.
  const bool is_cut = !record.annotationEntries.empty() &&
                      std::ranges::count(record.annotationEntries.front().items, view.object, &UgViewEdit::view) > 0;
  // Edits that name only other views do not count as a cut: the conic then takes the exact form,
  // though DrawCurve still sends it through the edits.
  const Ref<st_b_spline_curve> spline = is_cut ? st_curve_to_bspline_in_range(conic) : st_curve_to_bspline(conic);
  if (!spline) return;
  // The spline is a new record, so it takes over the conic's header before the marks are cleared.
  spline->header = conic->header;
  MarkShown(spline->header);
  DrawCurve(*SelectCurve(spline, object.objectIndex, record), record, view);
}

void AddSheetBody(const UgObjectEntry& object, SheetView& view) {
  // A view with a shortValue above 0 shows no bodies at all.
  if (view.record.shortValue > 0 || (object.kind == ObjectKind::SOLID_body && HasSolview(object.objectIndex))) return;
  view.AppendSet(ConvertBodyInView(object, view), object.objectIndex);
}

Ref<st_geometric_set> ConvertBodyInView(const UgObjectEntry& object, SheetView& view) {
  const bool is_solview = object.kind == ObjectKind::SOLVIEW;
  // A SOLVIEW is usable only with exactly two references, of which the second is the body.
  if (is_solview && object.refs.size() != 2) return nullptr;
  const std::optional<BodyOwner> owner = FindBodyOwner(is_solview ? object.refs[1] : object.objectIndex, view);
  // The insertion stands last, so that a hidden body is not noted as drawn. If two objects lead to
  // reference 52, the first inserts it and draws the edges, and the second finds it there and
  // gives null.
  if (!owner || owner->reference == 0 || !view.drawn_bodies.insert(owner->reference).second) return nullptr;

  SheetCurveList edges;
  AddBodyEdgesToView(edges, owner->reference, view.record, owner->placement);
  Ref<st_geometric_set> set = st_new_geometric_set();
  for (const Ref<st_curve_select>& edge : edges.curves) {
    // The set holds the bare curve and not its select, so the select's header is copied to the
    // curve and to the new tagged select. If no edge shows, the set comes back empty, and
    // AppendSet leaves it out.
    st_set_entity_header(edge->entity.get(), edge->header);
    set->elements.push_back(st_new_tagged_select(edge->entity));
    set->elements.back()->header = edge->header;
  }
  return set;
}

}  // namespace ostrel
