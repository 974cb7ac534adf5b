// The line objects that an annotation lists, as lines on the sheet.

#pragma once

#include <cstdint>
#include <vector>

#include "nx/records/output_entities.h"

namespace ostrel {

struct UgObjectRecord;

// Appends the strokes of a line object, in the plane and the colour of the annotation that lists it.
void AddUgLineGroupLines(int32_t object, const UgObjectRecord& annotation, OutputEntityList& lines);

// Appends the strokes of an annotation that lists exactly two line objects. Those of the first rule the lines of its
// text, so the result is the line spacing: for each line then in the list, its distance from the one before.
std::vector<double> AddUgAnnotationLineGroups(const UgObjectRecord& annotation, OutputEntityList& lines);

}  // namespace ostrel
