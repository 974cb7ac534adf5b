/*
 * Chooses the converter for an annotation by its kind and sets up the state of the part that the
 * converters share. `ConvertUgAnnotationSymbol` provides a view transformation and a cleared edge
 * marker for the length of the call. Kinds with text and leaders go through
 * `ConvertTextWithLeaders`, which starts from the text and its geometry, adds leaders, arcs and
 * shape, and merges the edge of the view last. An object without text takes the shorter way of
 * `ConvertWithoutText`.
 */
#include "nx/annotations/symbols/annotation_symbol.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/curves/drawing_curve.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/pmi/symbol_merging.h"
#include "nx/annotations/pmi/view_replicas.h"
#include "nx/annotations/symbols/annotation_geometry.h"
#include "nx/annotations/symbols/finish_symbol.h"
#include "nx/annotations/symbols/record_geometry.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/symbols/user_symbol.h"
#include "nx/annotations/tables/tabular_note.h"
#include "nx/annotations/text/annotation_object.h"
#include "nx/annotations/text/segment_terminator.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_clipping.h"
#include "records/geometry/conversion/conic_to_bspline.h"
#include "records/geometry/curves/discretisation.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// Relies on the order of `ObjectKind`: a kind that is inserted between the circle and the divided
// hexagon counts as a shape too.
bool HasShape(ObjectKind kind) {
  return (kind >= ANN_IDSYM_circle && kind <= ANN_IDSYM_divided_hexagon) || kind == ANN_IDSYM || kind == PMILW_TARGET;
}

bool IsWeldOrFrame(ObjectKind kind) {
  return kind == ANN_WELD || kind == PMILW_WELD || kind == ANN_GDT || kind == PMILW_FCF;
}

// The label of a detail view draws the circle about the detail, with a gap and two arrows where its text stands.
// False, and nothing added, for a label that is made in any other way.
bool AddArcLeaders(const UgObjectRecord& record, st_symbol& symbol) {
  // Exactly two arrows are needed, one for each end of the arc, and the first listed curve has to
  // be there to give the circle.
  if (record.labelArrays.objects.empty() || record.segments.size() != 2 * kUgSegmentValues) return false;
  const Ref<st_curve_select> parent = ConvertUgCurve(record.labelArrays.objects.front());
  const st_trimmed_curve* arc = parent->Get<st_trimmed_curve>();
  st_circle* circle = arc ? HeldAs<st_circle>(arc->basis_curve) : nullptr;
  if (!circle) return false;
  // Flattened into the plane of the arrow tips, whose angles on the circle are taken next.
  circle->position.location.z = 0.0;

  double start = st_circle_point_angle(*circle, GetUgArrowTip(record, 0));
  double end = st_circle_point_angle(*circle, GetUgArrowTip(record, 1));
  // The arc runs counterclockwise from `start` to `end`, and it must be the longer of the two
  // between the tips. With 1 and 2 radians it would sweep only 1, so the ends are swapped and it
  // runs from 2 through zero to 1, a sweep of about 5.28.
  const bool is_the_long_way = start > end ? start - end <= kPi : end - start > kPi;
  if (!is_the_long_way) std::swap(start, end);
  const Ref<st_polyline> line =
      st_curve_to_polyline(st_circle_to_bspline(*circle, st_trim::AtParameter(start), st_trim::AtParameter(end)));
  // `MakeLeaderTerminator` gives null for such a line, so this also keeps null leaders out of the
  // symbol.
  if (line->points.size() < 2) return false;

  for (const size_t arrow : {0, 1}) {
    // Both leaders use the same line. It is turned for each arrow, because `MakeLeaderTerminator`
    // takes its first point as the place of the head and drops it.
    StartAtNearerEnd(line->points, GetUgArrowTip(record, arrow));
    symbol.leaders.push_back(MakeLeaderTerminator(*line, record, arrow));
  }
  return true;
}

Ref<st_drawing_replica> ConvertFramedFeature(int32_t feature) {
  if (IsUgObjectOfKind(feature, TOL_FEAT_DIM_cyl)) return nullptr;
  UgPartContext& part = CurrentPart();
  const ScopedValue with_hidden_objects(part.view_member_mode, true);
  // `ConvertObjectInView` opens the clip box wide, while the conversion of the frame is still in
  // the middle of its view.
  const ScopedValue clip_box(part.viewClipBox);
  return ConvertObjectInView(feature);
}

// Such an annotation has no leaders either.
Ref<st_symbol> ConvertWithoutText(int32_t object, UgObjectRecord& record, const Ref<st_geometric_set>& geometry) {
  Ref<st_symbol> symbol = MakeObjectSymbol(object, record);
  symbol->header.layer = 0;
  // An assignment, so it has to come before the shape and the lines, which are appended.
  if (geometry) symbol->elements = geometry->elements;
  AddAnnotationGeometry(*symbol, record);
  AddRecordLinesToSymbol(record, GetUgObjectKind(object), *symbol);
  return symbol->elements.empty() ? nullptr : symbol;
}

// The record is a copy that can be changed: `AddAnnotationGeometry` rescales its `targetPoints`.
// That step therefore comes after the leaders and arcs have read the record.
Ref<st_symbol> ConvertTextWithLeaders(int32_t object, ObjectKind kind, Ref<st_drawing_replica>* feature) {
  UgObjectRecord record = ReadUgObject(object);
  const auto [text, geometry] = ConvertUgAnnotation(object);
  if (!text) return ConvertWithoutText(object, record, geometry);
  const auto is_in_view = [](const Ref<st_text_occurrence>& run) { return IsUgPointInView(run->position()); };
  // One text outside drops the whole annotation with its leaders. A composite without any texts
  // passes.
  if (!std::ranges::all_of(text->collected_text, is_in_view)) return nullptr;

  Ref<st_symbol> symbol = MakeObjectSymbol(object, record);
  symbol->text = text;
  if (geometry) symbol->elements = geometry->elements;
  // Receiving the edge tells the leaders whether it is a circle.
  const Ref<st_symbol> edge = BuildUgViewSymbol(record);
  // `AddArcLeaders` is tried for a label on its parent only. When it returns false, the leaders
  // are built from the segments like those of any other kind.
  if (kind != ANN_LABEL_ON_PARENT || !AddArcLeaders(record, *symbol)) {
    ConvertRecordSegments(object, record, kind, *symbol);
  }
  if (IsWeldOrFrame(kind)) AddRecordArcsToSymbol(*symbol, record);
  if (HasShape(kind)) AddAnnotationGeometry(*symbol, record);
  if (kind == ANN_GDT && feature) *feature = ConvertFramedFeature(record.assocObject);
  MergeIntoSymbolEntity(*symbol, edge);
  return symbol;
}

bool IsTextWithLeaders(ObjectKind kind) {
  constexpr ObjectKind kOthers[] = {ANN_NOTE, ANN_LABEL, ANN_LABEL_ON_PARENT, PMILW_LABEL, DRF_AID, DIM_ASSORT};
  return HasShape(kind) || IsWeldOrFrame(kind) || std::ranges::count(kOthers, kind) > 0;
}

}  // namespace

Ref<st_symbol> ConvertUgAnnotationSymbol(int32_t object, Ref<st_drawing_replica>* feature) {
  UgPartContext& part = CurrentPart();
  // A caller that reuses its variable must not find the replica of an earlier object there.
  if (feature) feature->reset();
  // Cleared before it is saved, so the marker is 0 again after the call and what this object sets
  // does not reach the next one.
  part.circleEdgeMarker = 0;
  const ScopedValue edge_marker(part.circleEdgeMarker);
  std::optional<st_transformation>& view = part.sheet->view_transform;
  // The converters below can count on a transformation being there. A part that had none has none
  // again afterwards.
  const ScopedValue some_view(view, view.value_or(st_transformation()));

  switch (const ObjectKind kind = GetUgObjectKind(object)) {
    case TABNOT_section:
      return GeometricSetToSymbol(*ConvertUgTabularNote(object));
    case SMSP_INST_combined:
      return ConvertUgCombinedFinishSymbol(object);
    case ANN_USRSYM:
    case PMILW_SYMBOL:
      return ConvertUgUserSymbol(object);
    case ANN_ASSORT:
      return BuildUgAnnotationSymbol(object);
    default:
      return IsTextWithLeaders(kind) ? ConvertTextWithLeaders(object, kind, feature) : nullptr;
  }
}

}  // namespace ostrel
