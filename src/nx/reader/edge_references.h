// A part's objects name an edge by the key of its body's section and its identifier in the kernel. This receives the
// sections and gives each such reference its curve.
#pragma once

#include "nx/records/components/component_parts.h"

namespace ostrel {

// Works on the `edge_ref_table` of the current part, and needs a reader session. Sections that are invisible, or
// outside the part's `reference_set_filter`, are passed over. The kernel is started and left running, without bodies.
//
// An assembly's components are loaded at the end, when a loader is given and the part is not itself a component.
void ResolveUgEdgeReferences(const UgComponentLoader& load_component = {});

// The progress of the inventory runs over the edges of a part and those of its components.
void ResetUgInventoryCounters();
void FinishUgInventoryProgress();

}  // namespace ostrel
