// From the planes, datums, coordinate systems and layer categories of the current part to entity records. Their data
// was read with the object table. Each reader takes an object index, and gives nothing for an object of another kind.
#pragma once

#include <cstdint>
#include <optional>

#include "nx/records/tables/attached_blocks.h"
#include "records/curves.h"
#include "records/surfaces.h"
#include "records/value_records.h"

namespace ostrel {

Ref<st_plane> ReadUgPlane(int32_t object);
Ref<st_plane> ReadUgDPlane(int32_t object);
Ref<st_placement_record> ReadUgCsystem(int32_t object);

// A datum axis as the vector from its start to its end, or as the line between them.
Ref<st_direction_record> ReadUgDAxis(int32_t object);
Ref<st_line> ReadUgDAxisLine(int32_t object);

// A category whose data was not read has no name and holds every layer.
std::optional<UgLayerCategory> ReadUgLayerCategory(int32_t object);

}  // namespace ostrel
