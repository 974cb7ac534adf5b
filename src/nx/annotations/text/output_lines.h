// The loose lines that the converters of annotations collect.

#pragma once

#include <cstdint>
#include <initializer_list>

#include "nx/records/output_entities.h"
#include "util/geometry.h"

namespace ostrel {

// Appends a line of this NX colour, without a layer.
void AddOutputLine(int32_t colour, const Zel_Point3D& start, const Zel_Point3D& end, OutputEntityList& list);

// The same from each corner to the next.
void AddOutputPath(int32_t colour, std::initializer_list<Zel_Point3D> corners, OutputEntityList& list);

void SetEntityColourAndLayer(int32_t colour, int32_t layer, st_record& entity);

}  // namespace ostrel
