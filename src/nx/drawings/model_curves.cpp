/*
 * Brings the curves gathered in the part's component tables into the current view. PlaceInView
 * works on a copy, since the same lists serve each view: it drops what lies on a hidden layer,
 * moves a component's curve to its place in this view and applies the view transform.
 * AddCurveToSheet then collects the clipped pieces, which end up in one set for each group of
 * edges and one for the loose curves.
 */
#include "nx/drawings/model_curves.h"

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "nx/partfile/part_context.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/views/body_edges.h"
#include "nx/records/views/layer_visibility.h"
#include "nx/records/views/sheet_state.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

// Nothing unless the current view puts the component somewhere else than the assembly does.
std::optional<st_transformation> GetComponentTransformForView(int32_t occurrence_id) {
  const UgPartContext& part = CurrentPart();
  const auto& find_placement = part.components->find_placement_in_view;
  // The lookup may be unset, and then the assembly's placement stands.
  return find_placement ? find_placement(part.sheet_state, occurrence_id) : std::nullopt;
}

// A copy of one of the curves in the coordinates of the view; null when it does not show.
Ref<st_curve_select> PlaceInView(const SheetCurveList& model, size_t index, const UgLayerFlags& layers) {
  const Ref<st_curve_select>& stored = model.curves[index];
  if (!stored || !IsUgLayerOn(layers, stored->header.layer)) return nullptr;
  Ref<st_curve_select> curve = CopyRecord(stored);
  // Placements and occurrence ids are read with the curve's own index, so both lists must stay
  // parallel to the curves. This move has to come before the view transform, because both
  // placements are in model coordinates.
  if (const std::optional<st_transformation>& placement = model.placements.at(index)) {
    const std::optional<st_transformation> in_view = GetComponentTransformForView(model.occurrenceIds.at(index));
    if (in_view) MoveComponentCurve(*curve, placement, *in_view);
  }
  st_transform_entity(CurrentPart().sheet->view_transform, curve.get());
  return curve;
}

Ref<st_geometric_set> MakeSet(const SheetCurveList& pieces) {
  Ref<st_geometric_set> set = st_new_geometric_set();
  for (const Ref<st_curve_select>& piece : pieces.curves) set->elements.push_back(st_new_tagged_select(piece));
  return set;
}

}  // namespace

std::vector<Ref<st_geometric_set>> AddModelCurveGroupsToView(const UgLayerFlags& layers) {
  const SheetCurveList& model = CurrentPart().components->modelCurveGroups;
  std::vector<SheetCurveList> groups;
  std::unordered_map<int32_t, size_t> group_of_key;
  for (size_t i = 0; i < model.curves.size(); ++i) {
    if (!model.curves[i]) continue;
    // The material_id serves as the group key here: keys 7, 9, 7 go to groups 0, 1, 0. The group
    // is made before the layer test, so a hidden first edge still fixes its component's position
    // in the order.
    const auto [group, is_new] = group_of_key.emplace(model.curves[i]->header.material_id, groups.size());
    if (is_new) groups.emplace_back();
    if (const Ref<st_curve_select> curve = PlaceInView(model, i, layers)) {
      // The field has done its work as a key, so the drawn copy goes out without it.
      curve->header.material_id = 0;
      AddCurveToSheet(groups[group->second], *curve, SheetCurveMode::ClippedToView);
    }
  }
  std::vector<Ref<st_geometric_set>> sets;
  for (const SheetCurveList& pieces : groups) {
    // A group whose edges are all hidden or clipped away is still in the list, and is dropped
    // here.
    if (!pieces.curves.empty()) sets.push_back(MakeSet(pieces));
  }
  return sets;
}

void AddModelCurvesToView(SheetCurveList& pieces, const UgLayerFlags& layers) {
  const SheetCurveList& model = CurrentPart().components->modelCurves;
  for (size_t i = 0; i < model.curves.size(); ++i) {
    if (const Ref<st_curve_select> curve = PlaceInView(model, i, layers)) {
      AddCurveToSheet(pieces, *curve, SheetCurveMode::ClippedToView);
    }
  }
}

void AddModelGeometryToView(SheetView& view) {
  for (const Ref<st_geometric_set>& set : AddModelCurveGroupsToView(view.record.layerVisible)) view.Append(set);
  SheetCurveList pieces;
  AddModelCurvesToView(pieces, view.record.layerVisible);
  if (!pieces.curves.empty()) view.Append(MakeSet(pieces));
}

}  // namespace ostrel
