// The DXF writer, as the driver sees it. It makes the text of DXF files in memory, and opens none.
//
//   CreateDxfWriter();                         // once for a conversion
//   BeginDxfFile(model_header);                // for each part, when it has been read
//   WriteDrawingEntities(drawing);             // for each sheet ...
//   std::string text = FinishDxfFile();        // ... and then the file, for the driver to store
//   WriteEntityReport();
//   DestroyDxfWriter();
//
// Options are read from the current configuration as they are needed, and colours from the key table.
#pragma once

#include <cstdint>
#include <string>

#include "records/drawing.h"
#include "records/model_header.h"

namespace ostrel {

// The writer's own number, the last of the four in the version of the report's banner.
constexpr int DxfWriterVersion() { return 3; }

// Starts afresh, whatever an earlier conversion left. Only the handles run on.
void CreateDxfWriter();

// Frees what the writer holds.
void DestroyDxfWriter();

// Takes the length unit of the part whose sheets follow.
void BeginDxfFile(const st_model_header& header);

// With DRAW_TO_LAYER every entity goes to this layer; -1 leaves each on its own.
void SetForcedDxfLayer(int layer);

// Adds a sheet to the file in the making; the sheet's size becomes the extents and limits of the file. The drawing's
// records are moved and changed, so it cannot be written again.
void WriteDrawingEntities(st_drawing& drawing);

// Gives the whole file, whose lines end in "\n", and starts the next one. A file without a sheet is a valid, empty one.
std::string FinishDxfFile();

// How many numbers that are not finite the files of this process hold, each written as 0. An entity that would hold
// one is left out whole, so that this stays 0 unless the writer has a fault; the fuzz targets hold it to that.
std::int64_t RefusedNumbersInFiles();

// Lists in the write report how many entities of each kind all files of the conversion hold.
void WriteEntityReport();

}  // namespace ostrel
