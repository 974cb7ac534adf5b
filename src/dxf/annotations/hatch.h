// Hatched and filled areas as HATCH entities, or in R12 as the lines and solids that they are drawn with.
#pragma once

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

// A solid fill, or a pattern with one family of lines for each hatching, in the colour of the first hatching. An area
// none of whose boundaries has an edge is not written. R12 has no HATCH, so there the hatch is drawn.
void WriteHatchEntity(DxfWriterContext& writer, st_fill_area_occurrence& area);

}  // namespace ostrel
