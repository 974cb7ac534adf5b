// The loose lines that the converters of annotations collect.

#pragma once

#include <cstdint>

#include "nx/records/output_entities.h"
#include "util/geometry.h"

namespace ostrel {

// Appends a line of this NX colour, without a layer.
void AddOutputLine(int32_t colour, const Zel_Point3D& start, const Zel_Point3D& end, OutputEntityList& list);

}  // namespace ostrel
