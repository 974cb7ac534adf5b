// Bringing the edges of an assembly's components into the assembly part, so that its drawings can show them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "nx/partfile/part_context.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {

// Reads a component in a context of its own, and gives its edges placed in the assembly. An empty reference set
// stands for the whole component.
using UgComponentLoader = std::function<UgComponentInstanceTable(const UgOccurrenceComponent&)>;

// Loads each component of the current part once. An occurrence of an edge gets that edge's curve; the edges that no
// view edits or hides go into `modelCurveGroups`, with the number of their component as their `material_id`.
void LoadUgComponentParts(UgPartContext& part, const UgComponentLoader& load);

// The component behind an object of the occurrence block; nothing for one that is no occurrence.
std::optional<UgOccurrenceComponent> GetUgComponentOfObject(const UgPartContext& part, const UgObjectEntry& object);

// The component of a body that the current part names by an extra object; nothing when the view hides that body.
std::optional<UgOccurrenceComponent> FindUgOccurrenceComponent(int32_t extra_object, int32_t view);

}  // namespace ostrel
