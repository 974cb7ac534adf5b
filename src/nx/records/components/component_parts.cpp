/*
 * Walks the assembly's object list, works out which component stands behind each occurrence
 * object, and has the caller's loader read that component's edges. The loaded edges are matched by
 * id with the edge occurrences the part already holds, and a match receives a copy of the curve.
 * What is left unmerged is then moved into the shared curve groups. Overrides of colour and layer
 * must be applied before either step, since both carry the curve header along.
 */
#include "nx/records/components/component_parts.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/record_links.h"
#include "platform/encoding.h"
#include "util/text.h"

namespace ostrel {
namespace {

using InstancesByKey = std::unordered_map<int32_t, std::vector<UgComponentInstance*>>;

// The key is shared by a part occurrence and the entities under it. A part occurrence with index
// 40 and an entity occurrence whose ref1 is 40 both give 40, so the component is loaded once for
// the two.
std::optional<int32_t> PartOccurrenceOf(const UgObjectEntry& object) {
  switch (object.kind) {
    case ObjectKind::OCC_entity_occurrence:
    case ObjectKind::OCC_shadow_entity_occ:
      return object.ref1;
    case ObjectKind::OCC_part_occurrence:
      return object.objectIndex;
    default:
      return std::nullopt;
  }
}

// True when it was visited before.
bool MarkUgComponentVisited(UgComponentTables& tables, int32_t key) {
  return !tables.occurrence_table.insert(key).second;
}

// A component of another extension is another file, though its stem be the assembly's own.
bool IsToBeLoaded(const UgPartContext& part, const UgOccurrenceComponent& component) {
  const bool is_this_part =
      EqualNoCase(platform::NarrowText(component.path.filename()), platform::NarrowText(part.part_path.filename()));
  return !component.path.empty() && !is_this_part && !EqualNoCase(component.reference_set, "Empty");
}

void ApplyOverrides(const UgOccurrenceComponent& component, UgComponentInstance& edge) {
  // Zero or a negative number means no override, and the edge keeps its own value.
  if (component.colour > 0) edge.colour = component.colour;
  if (!edge.curve) return;
  if (component.colour > 0) edge.curve->header.colour = component.colour;
  if (component.layer > 0) edge.curve->header.layer = component.layer;
}

void TakeCurve(UgComponentInstance& edge, UgComponentInstance& occurrence) {
  // An occurrence stores a colour beyond the table's when it has none of its own.
  constexpr int32_t kInheritedColour = 255;
  // A copy, because the edge may stay unmerged and later give up its own curve to the groups.
  occurrence.curve = CopyRecord(edge.curve);
  occurrence.placement = std::exchange(edge.placement, std::nullopt);
  // Colours from -254 to 254 count as the occurrence's own. At 255 or -255 the font and width are
  // replaced along with the colour.
  if (occurrence.colour >= kInheritedColour || occurrence.colour <= -kInheritedColour) {
    occurrence.colour = edge.colour;
    occurrence.font = edge.font;
    occurrence.width = edge.width;
  }
}

// An edge that some view edits or hides is drawn through its occurrence alone, and is marked as merged.
void MergeEdges(const UgPartContext& part, const UgOccurrenceComponent& component, UgComponentInstanceTable& edges,
                const std::vector<UgComponentInstance*>& occurrences) {
  InstancesByKey edges_by_id;
  for (UgComponentInstance& edge : edges) {
    edge.merged = false;
    ApplyOverrides(component, edge);
    if (edge.curve) edges_by_id[edge.id].push_back(&edge);
  }
  for (UgComponentInstance* occurrence : occurrences) {
    const int32_t id = FindUgExtraObject(part, UgClassBlock::Occurrences, occurrence->occurrenceRef).value_or(0);
    for (UgComponentInstance* edge : edges_by_id[id]) {
      TakeCurve(*edge, *occurrence);
      // This must follow TakeCurve, which replaces the curve. A component colour also beats the
      // occurrence's own: 12 on the occurrence and 36 on the component give 36.
      ApplyOverrides(component, *occurrence);
      // Without items and refs the edge stays unmerged, so it still reaches the groups, and
      // further edges of the same id are not tried.
      if (occurrence->items.empty() && occurrence->refs.empty()) break;
      edge->merged = true;
    }
  }
}

void AppendUgLoadedComponent(const UgOccurrenceComponent& component, int32_t number, UgComponentInstanceTable& edges,
                             SheetCurveList& groups) {
  for (UgComponentInstance& edge : edges) {
    if (edge.merged || !edge.curve) continue;
    edge.curve->header.colour = edge.colour;
    edge.curve->header.material_id = number;
    groups.curves.push_back(std::move(edge.curve));
    // The three lists grow together, so one index finds a curve, its placement and its occurrence.
    groups.placements.emplace_back(edge.placement.value_or(component.placement));
    groups.occurrenceIds.push_back(component.occurrence_id);
  }
}

}  // namespace

void LoadUgComponentParts(UgPartContext& part, const UgComponentLoader& load) {
  UgComponentTables& tables = *part.components;
  InstancesByKey occurrences;
  // The map keeps pointers into this table, so the table must not grow while components are being
  // loaded.
  for (UgComponentInstance& instance : tables.edge_ref_table) {
    if (instance.occurrenceRef != 0) occurrences[instance.bodyRef].push_back(&instance);
  }

  int32_t number = 0;
  for (const std::unique_ptr<UgObjectEntry>& object : part.objects->layout_list) {
    const std::optional<int32_t> key = object ? PartOccurrenceOf(*object) : std::nullopt;
    // The key is marked before the lookup, so a component that is not found or not wanted is not
    // tried again for its other objects.
    if (!key || MarkUgComponentVisited(tables, *key)) continue;
    std::optional<UgOccurrenceComponent> component = GetUgComponentOfObject(part, *object);
    if (!component || !IsToBeLoaded(part, *component)) continue;
    if (EqualNoCase(component->reference_set, "None")) component->reference_set.clear();

    UgComponentInstanceTable edges = load(*component);
    MergeEdges(part, *component, edges, occurrences[component->occurrence_id]);
    // The number rises for loaded components alone. If the second of three is skipped, the others
    // get 1 and 2.
    AppendUgLoadedComponent(*component, ++number, edges, tables.modelCurveGroups);
  }
}

std::optional<UgOccurrenceComponent> GetUgComponentOfObject(const UgPartContext& part, const UgObjectEntry& object) {
  const std::optional<int32_t> key = PartOccurrenceOf(object);
  if (!key || !part.components->find_component) return std::nullopt;
  return part.components->find_component(*key);
}

std::optional<UgOccurrenceComponent> FindUgOccurrenceComponent(int32_t extra_object, int32_t view) {
  const UgPartContext& part = CurrentPart();
  const UgExtraObjectOwner owner = LookupUgExtraObjectOwner(extra_object);
  if (owner.kind == ObjectKind::UNKNOWN) return std::nullopt;
  const UgObjectEntry& body = *FindUgOccurrenceEntry(owner.id);
  // A copy, since the ids are remapped in place before they can be compared with the view.
  std::vector<int32_t> hiding_views = body.refs2;
  RemapUgViewMemberIds(hiding_views);
  if (std::ranges::count(hiding_views, view) > 0) return std::nullopt;
  return GetUgComponentOfObject(part, body);
}

}  // namespace ostrel
