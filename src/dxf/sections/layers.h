// The LAYER table, which gains a record for each layer that a file uses. A layer is named by its number.
#pragma once

#include "dxf/writer_context.h"

namespace ostrel {

// Adds the current layer to the table, unless it is there. Its record takes the current colour and line type.
void RegisterLayer(DxfWriterContext& writer);

// The open table of a file above R12 in which no entity has registered a layer.
void WriteDefaultLayerTable(DxfFileState& file);

// The handle of the plot style that every layer of an R2000 file names; the first call takes it.
std::int64_t PlotStyleHandle(DxfFileState& file);

}  // namespace ostrel
