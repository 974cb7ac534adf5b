/*
 * Puts the edges of one body on the sheet, drawn as a given view shows them. AddBodyEdgesToView
 * looks up the body's edges in the component tables, drops those that the view does not show, and
 * hands the rest to AddEdge. There each curve is placed, stripped of its attributes and coloured
 * before it goes through the view's edits or through plain clipping.
 */
#include "nx/records/views/body_edges.h"

#include <algorithm>

#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/object_record.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_edits.h"
#include "records/entity.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

bool IsShownInView(const UgComponentInstance& edge, const UgObjectRecord& view) {
  // The `refs` of an edge list the views that leave it out, so finding this view there rejects the
  // edge.
  return edge.curve && IsUgLayerOn(view.layerVisible, edge.curve->header.layer) &&
         std::ranges::count(edge.refs, view.secondRef) == 0;
}

void AddEdge(SheetCurveList& list, const UgComponentInstance& edge, int32_t view,
             const std::optional<st_transformation>& placement) {
  // The table's curve serves other views too, so the moves and the new header go to a copy.
  const Ref<st_curve_select> curve = CopyRecord(edge.curve);
  if (placement) MoveComponentCurve(*curve, edge.placement, *placement);
  // Of its own attributes an edge keeps only the colour.
  curve->header = {};
  SetEntityColour(edge.colour, *curve);
  st_set_entity_header(curve->entity.get(), curve->header);

  // An edge with edits for this view is passed on before the view transform is applied; only the
  // other branch applies it here.
  if (std::ranges::count(edge.items, view, &UgViewEdit::view) > 0) {
    AddEdgeWithViewEdits(view, list, *curve, edge.items);
  } else {
    st_transform_entity(CurrentPart().sheet->view_transform, curve.get());
    AddCurveToSheet(list, *curve, SheetCurveMode::ClippedToView);
  }
}

}  // namespace

void AddBodyEdgesToView(SheetCurveList& list, int32_t owner, const UgObjectRecord& view,
                        const std::optional<st_transformation>& placement) {
  const UgComponentTables& tables = *CurrentPart().components;
  const auto body = tables.edges_by_body.find(owner);
  if (body == tables.edges_by_body.end()) return;
  for (const size_t index : body->second) {
    const UgComponentInstance& edge = tables.edge_ref_table.at(index);
    if (IsShownInView(edge, view)) AddEdge(list, edge, view.secondRef, placement);
  }
}

void MoveComponentCurve(st_curve_select& curve, const std::optional<st_transformation>& from,
                        const st_transformation& to) {
  if (from) {
    // The old origin must go to zero before the rotation, which turns about zero: with an origin
    // at x = 10, a point at x = 12 first moves to 2.
    st_transform_entity(st_transformation{.local_origin = -from->local_origin}, curve);
    st_transform_entity(PlacementToMatrices(*from), curve);
  }
  st_transform_entity(to, curve);
}

}  // namespace ostrel
