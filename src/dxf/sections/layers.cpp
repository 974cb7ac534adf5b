// The LAYER table, which gains a record for each layer that a file uses. A layer is named by its number.
#include "dxf/sections/layers.h"

#include <string>
#include <string_view>

#include "dxf/aci_colours.h"
#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/line_types.h"
#include "dxf/sections/symbol_table.h"

namespace ostrel {
namespace {

void WriteLayerHead(DxfStream& out, std::string_view name) {
  if (WritesR12()) {
    WriteGroup(out, group::kType, "LAYER");
    WriteGroup(out, group::kName, name);
  } else {
    WriteRecordHead(out, "LAYER", "AcDbLayerTableRecord", name);
  }
}

// AutoCAD rejects a layer of an R2000 file that names no plot style.
void WritePlotStyleGroup(DxfFileState& file) {
  if (WritesR2000()) WriteIntGroup(file.layer_table, group::table::kPlotStyleHandle, PlotStyleHandle(file));
}

// Above R12 the table opens with layer 0, which every drawing has.
void StartLayerTable(DxfFileState& file, std::string_view flags) {
  DxfStream& out = file.layer_table;
  if (WritesR12()) {
    WriteGroup(out, group::kType, "TABLE");
    WriteGroup(out, group::kName, "LAYER");
    return;
  }
  WriteTableHead(out, "LAYER", "1");
  WriteLayerHead(out, "0");
  WriteGroup(out, group::kFlags, flags);
  WriteGroup(out, group::kColour, "7");
  WriteGroup(out, group::kLinetype, LinetypeName(DxfLinetype::Continuous));
  WritePlotStyleGroup(file);
}

}  // namespace

void RegisterLayer(DxfWriterContext& writer) {
  const int layer = writer.current.layer;
  if (!writer.file.layers.insert(layer).second) return;
  writer.file.layer_order.push_back(layer);

  DxfStream& out = writer.file.layer_table;
  if (writer.file.layers.size() == 1) StartLayerTable(writer.file, "0");
  if (layer == 0 && !WritesR12()) return;
  WriteLayerHead(out, std::to_string(layer));
  WriteIntGroup(out, group::kColour, NearestAciColour(writer.current.colour));
  WriteGroup(out, group::kFlags, "  0");
  WriteLinetypeGroup(writer, out);
  WritePlotStyleGroup(writer.file);
}

void WriteDefaultLayerTable(DxfFileState& file) { StartLayerTable(file, "  0"); }

std::int64_t PlotStyleHandle(DxfFileState& file) {
  if (file.plot_style == 0) file.plot_style = TakeHandle();
  return file.plot_style;
}

}  // namespace ostrel
