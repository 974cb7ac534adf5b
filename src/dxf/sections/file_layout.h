// The order of a DXF file, and the pieces of it that can only be written when the sheet is complete.
#pragma once

#include <string>

#include "dxf/writer_context.h"

namespace ostrel {

// The HEADER, CLASSES and OBJECTS sections and the fixed tables.
void WriteDxfHeader(DxfWriterContext& writer);

// Closes the two tables that grew with the entities, and writes the joints between the sections.
void WriteDxfLayersAndBody(DxfWriterContext& writer);

// The whole file, once the two above have run.
std::string JoinDxfSections(DxfFileState file);

}  // namespace ostrel
