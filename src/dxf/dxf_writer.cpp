// The DXF writer, as the driver sees it.
#include "dxf/dxf_writer.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "dxf/drawing_walk.h"
#include "dxf/sections/file_layout.h"
#include "dxf/sections/line_types.h"
#include "dxf/writer_context.h"
#include "runtime/reports.h"
#include "runtime/value_format.h"

namespace ostrel {
namespace {

std::optional<DxfWriterContext>& WriterSlot() {
  static std::optional<DxfWriterContext> slot;
  return slot;
}

// Throws outside a conversion.
DxfWriterContext& Writer() { return WriterSlot().value(); }

// Every file has the continuous line type, before all others: layer 0 names it.
DxfWriterContext& WriterWithFileBegun() {
  WriteLtypeTable(Writer(), DxfLinetype::Continuous);
  return Writer();
}

}  // namespace

void CreateDxfWriter() { WriterSlot().emplace(); }

void DestroyDxfWriter() { WriterSlot().reset(); }

void BeginDxfFile(const st_model_header& header) { Writer().millimetres = header.unit_name == "MM"; }

void SetForcedDxfLayer(int layer) { Writer().forced_layer = layer; }

void WriteDrawingEntities(st_drawing& drawing) {
  DxfWriterContext& writer = WriterWithFileBegun();
  if (drawing.header.info) {
    const auto [height, width] = drawing.header.info->lengths;
    writer.file.sheet_corner = {width, height, 0};
  }
  for (std::size_t i = 0; i < drawing.views.size(); ++i) {
    const Zel_Point3D place = i < drawing.view_points.size() ? drawing.view_points[i] : Zel_Point3D();
    if (drawing.views[i]) WriteView(writer, *drawing.views[i], place);
  }
  for (const Ref<st_tagged_select>& annotation : drawing.annotations) WriteEntity(writer, annotation);
}

std::string FinishDxfFile() {
  DxfWriterContext& writer = WriterWithFileBegun();
  WriteDxfHeader(writer);
  WriteDxfLayersAndBody(writer);
  return JoinDxfSections(std::exchange(writer.file, {}));
}

void WriteEntityReport() {
  WriteWriteReportLine("LIST OF 2D ENTITIES CREATED");
  for (std::size_t kind = 0; kind < kDxfEntityKindCount; ++kind) {
    const std::int64_t count = Writer().entity_counts[kind];
    if (count == 0) continue;
    WriteWriteReportLine(
        FormatValueBySpec2("%5d drawing entities type %s", count, DxfEntityName(static_cast<DxfEntityKind>(kind))));
  }
}

}  // namespace ostrel
