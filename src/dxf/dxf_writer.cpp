// The DXF writer, as the driver sees it.
#include "dxf/dxf_writer.h"

#include <cmath>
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

// Empty before CreateDxfWriter and after DestroyDxfWriter; each call that needs the writer in
// between shares this one.
std::optional<DxfWriterContext>& WriterSlot() {
  static std::optional<DxfWriterContext> slot;
  return slot;
}

// Kept apart from the writer, so that the count outlives DestroyDxfWriter and adds up over all
// conversions of the process.
std::int64_t& RefusedNumbersInFilesCount() {
  static std::int64_t count = 0;
  return count;
}

// Throws outside a conversion.
DxfWriterContext& Writer() { return WriterSlot().value(); }

// Every file has the continuous line type, before all others: layer 0 names it.
DxfWriterContext& WriterWithFileBegun() {
  // Both WriteDrawingEntities and FinishDxfFile come through here, so a file that gets no sheet
  // has the line type as well.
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
    // The record holds the height first, while the corner takes the width as x: lengths of 210 and
    // 297 give the corner (297, 210, 0). With several sheets in one file, the last finite size
    // stands.
    const auto [height, width] = drawing.header.info->lengths;
    if (std::isfinite(height) && std::isfinite(width)) {
      writer.file.sheet_corner = {width, height, 0};
    } else {
      WriteReadReportWarning("The size of a sheet is not a finite number; its file gives none.");
    }
  }
  for (std::size_t i = 0; i < drawing.views.size(); ++i) {
    // There may be fewer points than views; a view without one is placed at the default point. An
    // empty view is skipped but still uses up its index, so later views keep their own points.
    const Zel_Point3D place = i < drawing.view_points.size() ? drawing.view_points[i] : Zel_Point3D();
    if (drawing.views[i]) WriteView(writer, *drawing.views[i], place);
  }
  for (const Ref<st_tagged_select>& annotation : drawing.annotations) WriteEntity(writer, annotation);
}

std::string FinishDxfFile() {
  DxfWriterContext& writer = WriterWithFileBegun();
  WriteDxfHeader(writer);
  WriteDxfLayersAndBody(writer);
  // Must come before the exchange below, which empties the file state and its counts with it.
  if (const std::int64_t refused = RefusedNumbers(writer.file); refused > 0) {
    RefusedNumbersInFilesCount() += refused;
    WriteReadReportWarning("A number that is not finite was written as 0.");
  }
  // Only the state of the file starts afresh. The unit, the forced layer and the entity counts
  // belong to the writer and carry over to the next file, which is why the report can cover all
  // files.
  return JoinDxfSections(std::exchange(writer.file, {}));
}

std::int64_t RefusedNumbersInFiles() { return RefusedNumbersInFilesCount(); }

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
