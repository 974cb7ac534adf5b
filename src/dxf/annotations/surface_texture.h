// Surface-texture symbols. They come as a letter of a font that DXF readers lack, so the writer draws them.
#pragma once

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

// Writes one block with the figure for the letter that opens the first run, and the other runs. When that letter is
// not one of "C" to "K", the first run is written as plain text too. The text must have a run.
void WriteSymbolTextGeometry(DxfWriterContext& writer, st_composite_text& text);

}  // namespace ostrel
