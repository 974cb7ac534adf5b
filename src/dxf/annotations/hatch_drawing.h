// A hatch drawn with the entities of R12, which has no HATCH: what an R12 program drew of one, in a block of its own.
#pragma once

#include <vector>

#include "dxf/annotations/hatch_boundary.h"
#include "dxf/annotations/hatch_pattern.h"
#include "dxf/writer_context.h"

namespace ostrel {

// The lines and dots of the pattern, or for a solid fill the SOLIDs that cover the area, inside the paths by odd
// parity, as a HATCH with these paths is drawn. The boundary itself is not drawn, as a HATCH does not draw it.
void DrawHatch(DxfWriterContext& writer, const st_header& header, const std::vector<HatchPath>& paths,
               const st_fill_area_style& style, HatchType type);

}  // namespace ostrel
