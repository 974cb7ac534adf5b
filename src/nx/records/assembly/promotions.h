// The bodies that an assembly has promoted from its components, and its shadow parts.
#pragma once

#include <optional>

#include "nx/records/assembly/component_tree.h"

namespace ostrel {

// Fills `shadow_parts` and `promotions`, and writes the keys of the promotions into the part's tree. The occurrence
// block must be the selected one.
void BuildUgShadowAndPromotionTrees(UgPartContext& part, const std::optional<UgPartFileTable>& files,
                                    UgTreeDepth depth);

}  // namespace ostrel
