// The groups with which every entity starts: its name, handle, layer, line type, lineweight and colour.
#pragma once

#include <string_view>

#include "dxf/writer_context.h"
#include "records/header.h"

namespace ostrel {

// Makes the look of a record the current one.
void SetEntityAttributes(DxfWriterContext& writer, DxfEntityKind kind, const st_header& header);

// Writes the common groups with the current attributes, and gives the stream on which the entity goes on. The entities
// that draw nothing themselves (BLOCK, ENDBLK, INSERT, SEQEND) get a layer only.
DxfStream& WriteEntityHeader(DxfWriterContext& writer, DxfEntityKind kind);

// Both of the above and the subclass marker, for an entity that the write report counts.
DxfStream& BeginEntity(DxfWriterContext& writer, DxfEntityKind kind, const st_header& header, std::string_view marker);

}  // namespace ostrel
