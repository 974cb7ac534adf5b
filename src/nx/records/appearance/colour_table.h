// Where the user colours come from: the part's colour table object, or a colour definition file that takes its place.
#pragma once

#include <cstdint>
#include <string_view>

#include "nx/partfile/part_context.h"

namespace ostrel {

// Fills the user colours and the part's font table. False when there is no source of colours at all.
bool ReadUgColourAndFontTables(UgPartContext& part);

// Reads a colour table record from its start. False when the record holds something else.
bool ReadUgColorTable(UgPartContext& part, RecordCursor in);

// When the configuration asks for it and the file is there, replaces the user colours by those of the file.
bool ReadColourDefinitionFile(UgPartContext& part);

// Does that for the text of such a file, and gives its number of colours, colour 0 included.
int32_t ReadColourDefinitions(std::string_view text);

}  // namespace ostrel
