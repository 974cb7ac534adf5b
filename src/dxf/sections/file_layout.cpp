// The order of a DXF file, and the pieces of it that can only be written when the sheet is complete.
#include "dxf/sections/file_layout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/classes_section.h"
#include "dxf/sections/fixed_tables.h"
#include "dxf/sections/layers.h"
#include "dxf/sections/objects_section.h"
#include "dxf/sections/symbol_table.h"

namespace ostrel {
namespace {

std::string_view ReleaseName(DxfVersion version) {
  return version == DxfVersion::R12 ? "AC1009" : version == DxfVersion::R14 ? "AC1014" : "AC1015";
}

// Above every handle of the file. The margin covers the tables, objects and standard blocks that are still to come.
std::int64_t HandleSeed(const DxfFileState& file) {
  constexpr std::int64_t kLeastSeed = 1000002;
  constexpr std::int64_t kMargin = 100;
  return std::max(kLeastSeed + file.sequence_number, NextHandle() + kMargin);
}

// Names a header variable; its value follows on the stream that is given back.
DxfStream& Variable(DxfStream& out, std::string_view name) {
  WriteGroup(out, group::kVariable, name);
  return out;
}

// The sheet, which readers that size their page by the drawing's extents need to be told in R12 files too: LibreOffice
// refuses a file without them whose entities are all texts, inserts and dimensions.
void WriteSheetVariables(DxfWriterContext& writer) {
  DxfStream& out = writer.file.header;
  WritePointGroups(Variable(out, "$EXTMIN"), group::kPoint, {});
  WritePointGroups(Variable(out, "$EXTMAX"), group::kPoint, writer.file.sheet_corner);
  WriteXyGroups(Variable(out, "$LIMMIN"), group::kPoint, {});
  WriteXyGroups(Variable(out, "$LIMMAX"), group::kPoint, writer.file.sheet_corner);
}

void WriteDrawingVariables(DxfWriterContext& writer) {
  DxfStream& out = writer.file.header;
  const bool millimetres = writer.millimetres;
  WriteGroup(Variable(out, "$DIMTXT"), group::kReal, millimetres ? "     3.500000" : "     0.137795");
  WriteGroup(Variable(out, "$HANDLING"), group::kFlags, "     1");
  WriteIntGroup(Variable(out, "$HANDSEED"), group::kHandle, HandleSeed(writer.file));
  WriteGroup(Variable(out, "$MEASUREMENT"), group::kFlags, millimetres ? "     1" : "     0");
  WriteGroup(Variable(out, "$DIMLFAC"), group::kReal, "   1.0");
  WriteRealGroup(Variable(out, "$DIMALTF"), group::kReal, millimetres ? 0.039 : 25.4);
  WritePointGroups(Variable(out, "$INSBASE"), group::kPoint, {});
  WriteSheetVariables(writer);
}

void WriteFixedTables(DxfWriterContext& writer) {
  DxfFileState& file = writer.file;
  WriteVportTable(file.header);
  const std::int64_t text_style = WriteStyleTable(file.second_header, file.simplex_used);
  WriteViewTable(file.second_header);
  WriteUcsTable(file.second_header);
  WriteAppidTable(file.second_header);
  WriteDimstyleTable(file.second_header, writer.millimetres, text_style);
  WriteBlockRecordTable(file.second_header);
  WriteTableEnd(file.block_records);
}

}  // namespace

void WriteDxfHeader(DxfWriterContext& writer) {
  DxfStream& out = writer.file.header;
  WriteGroup(out, group::kComment, "Conversion avec la version du 01 01 2001");
  WriteGroup(out, group::kComment, "Written by Ostrel");
  WriteSectionStart(out, "HEADER");
  WriteGroup(Variable(out, "$ACADVER"), group::kText, ReleaseName(ConfiguredDxfVersion()));
  WriteGroup(Variable(out, "$DIMAUNIT"), group::kFlags, "     0");
  if (WritesR12()) {
    WriteSheetVariables(writer);
  } else {
    WriteDrawingVariables(writer);
  }
  WriteSectionEnd(out);
  if (!WritesR12()) WriteClassesSection(out);
  WriteSectionStart(out, "TABLES");
  if (WritesR12()) {
    // Of the other tables, R12 needs only that of the text styles, which texts name.
    WriteStyleTable(writer.file.second_header, writer.file.simplex_used);
    return;
  }
  WriteFixedTables(writer);
  const std::optional<std::int64_t> plot_style =
      WritesR2000() ? std::optional(PlotStyleHandle(writer.file)) : std::nullopt;
  WriteObjectsSection(writer.file.objects, plot_style);
}

void WriteDxfLayersAndBody(DxfWriterContext& writer) {
  DxfFileState& file = writer.file;
  if (file.layers.empty() && !WritesR12()) WriteDefaultLayerTable(file);
  for (DxfStream* table : {&file.linetype_table, &file.layer_table}) {
    if (!table->text.empty()) WriteTableEnd(*table);
  }

  WriteSectionEnd(file.blocks_start);
  WriteSectionStart(file.blocks_start, "BLOCKS");
  if (!WritesR12()) {
    WriteModelSpaceBlock(file.blocks_start);
    WritePaperSpaceBlock(file.blocks_start);
  }

  WriteSectionEnd(file.entities_start);
  WriteSectionStart(file.entities_start, "ENTITIES");

  WriteSectionEnd(file.file_end);
  WriteGroup(file.file_end, group::kType, "EOF");
}

std::string JoinDxfSections(DxfFileState file) {
  std::vector<DxfStream*> pieces = {&file.header,        &file.linetype_table, &file.layer_table,
                                    &file.second_header, &file.block_records,  &file.blocks_start};
  // A block inserts only blocks of the level below it, so the deepest level comes first: every block is then defined
  // before the first block that inserts it.
  for (auto level = file.blocks.rbegin(); level != file.blocks.rend(); ++level) pieces.push_back(&*level);
  pieces.insert(pieces.end(), {&file.entities_start, &file.entities, &file.objects, &file.file_end});

  // One piece is usually most of the file. The others join it where it lies, which spares a second copy in memory.
  const auto largest = std::ranges::max_element(pieces, {}, [](const DxfStream* piece) { return piece->text.size(); });
  std::string front;
  for (const DxfStream* piece : std::span(pieces.begin(), largest)) front += piece->text;
  std::string text = std::move((*largest)->text);
  text.insert(0, front);
  for (const DxfStream* piece : std::span(largest + 1, pieces.end())) text += piece->text;
  return text;
}

}  // namespace ostrel
