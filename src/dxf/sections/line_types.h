// The LTYPE table, which gains a record for each line type that a file uses.
#pragma once

#include <string_view>

#include "dxf/dxf_stream.h"
#include "dxf/writer_context.h"

namespace ostrel {

// The line type that a record's code stands for. Unknown codes are continuous.
DxfLinetype LinetypeOfCode(int code);

std::string_view LinetypeName(DxfLinetype linetype);

// Adds the line type to the table of the current file, unless it is there. The first one opens the table.
void WriteLtypeTable(DxfWriterContext& writer, DxfLinetype linetype);

// Writes group 6 with the current line type, and sees to it that the table has it.
void WriteLinetypeGroup(DxfWriterContext& writer, DxfStream& out);

}  // namespace ostrel
