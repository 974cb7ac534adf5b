// What a part knows of the edges of its bodies and, when it is an assembly, of the curves of its components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "nx/records/tables/component_instance.h"
#include "nx/records/tables/drawing_members.h"
#include "nx/records/views/sheet_curve_list.h"

namespace ostrel {

struct UgPartContext;

// The part behind one occurrence of an assembly.
struct UgOccurrenceComponent {
  std::filesystem::path path;
  std::string reference_set;
  st_transformation placement;  // In the unit in which the assembly is drawn. The scale is 1.
  int32_t occurrence_id = 0;
  int32_t colour = -1;  // This and the layer replace the component's own when they are above 0.
  int32_t layer = -1;
};

// The part context's `components`.
struct UgComponentTables {
  UgComponentInstanceTable edge_ref_table;  // The part's own edges in object order, then the occurrences.
  std::unordered_map<int32_t, std::vector<size_t>> edges_by_body;  // The places in that table, by `bodyRef`.
  SheetCurveList modelCurves;                                      // The curves of the components.
  SheetCurveList modelCurveGroups;               // The edges of the components of which the assembly has no occurrence.
  std::unordered_set<int32_t> occurrence_table;  // The part occurrences whose components were looked for.
  UgViewsByExtraObject drawing_views;

  // Searches the assembly's tree for a part occurrence. Whoever loads the tree sets it; other parts have none.
  std::function<std::optional<UgOccurrenceComponent>(int32_t key)> find_component;
  // So are these two. The first gives the entities of a component's object that the part names by an extra object.
  std::function<std::vector<Ref<st_record>>(int32_t reference)> get_object_entities;
  // Where a view with an arrangement of its own, such as an exploded one, puts a part occurrence.
  std::function<std::optional<st_transformation>(int32_t view, int32_t occurrence_id)> find_placement_in_view;
  // The curves of a SOLID_edge object, fresh from the kernel. Whoever converts the model's annotations sets it.
  std::function<std::vector<Ref<st_record>>(int32_t edge)> receive_edge;
};

// Fills `edge_ref_table`. It needs the object table.
void BuildUgComponentInstanceTable(UgPartContext& part);

}  // namespace ostrel
