// What a part knows of the edges of its bodies and, when it is an assembly, of the curves of its components.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "nx/records/tables/component_instance.h"
#include "nx/records/views/sheet_curve_list.h"

namespace ostrel {

struct UgPartContext;

// The part context's `components`.
struct UgComponentTables {
  UgComponentInstanceTable edge_ref_table;       // The part's own edges in object order, then the occurrences.
  SheetCurveList modelCurves;                    // The curves of the components.
  SheetCurveList modelCurveGroups;               // The edges of the components of which the assembly has no occurrence.
  std::unordered_set<int32_t> occurrence_table;  // The part occurrences whose components were looked for.
};

// Fills `edge_ref_table`. It needs the object table.
void BuildUgComponentInstanceTable(UgPartContext& part);

}  // namespace ostrel
