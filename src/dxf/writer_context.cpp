// The state of the DXF writer.
#include "dxf/writer_context.h"

namespace ostrel {
namespace {

// Keeps the file as separate streams and lets a caller undo what was written to them. GetDxfStream
// picks the stream for the current nesting level. MarkDxfFile notes lengths and counts,
// RefusedSince compares against them, and RewindDxfFile cuts everything back to them. All three
// rely on EveryStream visiting in a fixed order.
constexpr std::array<std::string_view, kDxfEntityKindCount> kEntityNames = {
    "",       "LINE",   "POINT",  "CIRCLE",   "ARC",     "TRACE",  "SOLID",  "TEXT",     "SHAPE",     "BLOCK",
    "INSERT", "ATTDEF", "ATTRIB", "POLYLINE", "VERTEX",  "SEQEND", "3DFACE", "VIEWPORT", "DIMENSION", "ENDSEC",
    "ENDBLK", "SPLINE", "MTEXT",  "LAYER",    "ELLIPSE", "",       "",       "HATCH",
};

// Every stream of the file; the blocks come last, level by level.
template <typename File, typename Visit>
void EveryStream(File& file, Visit visit) {
  for (auto* stream : {&file.header, &file.linetype_table, &file.layer_table, &file.second_header, &file.block_records,
                       &file.blocks_start, &file.entities_start, &file.entities, &file.objects, &file.file_end}) {
    visit(*stream);
  }
  // New levels are added at the end, so the streams that an earlier mark has counted keep their
  // positions.
  for (auto& level : file.blocks) visit(level);
}

}  // namespace

std::string_view DxfEntityName(DxfEntityKind kind) { return kEntityNames[static_cast<std::size_t>(kind)]; }

// Level 0 is the drawing itself; level 2 gives `blocks[1]`, and levels that are missing up to
// there are created empty.
DxfStream& GetDxfStream(DxfWriterContext& writer) {
  DxfFileState& file = writer.file;
  if (file.nesting_level == 0) return file.entities;
  while (file.blocks.size() < file.nesting_level) file.blocks.emplace_back();
  return file.blocks[file.nesting_level - 1];
}

// Takes only the sizes of the streams, not their text, so a mark stays small however long the file
// is.
DxfFileMark MarkDxfFile(const DxfWriterContext& writer) {
  const DxfFileState& file = writer.file;
  DxfFileMark mark{.sequence_number = file.sequence_number,
                   .nesting_level = file.nesting_level,
                   .linetype_count = file.linetypes.size(),
                   .layer_count = file.layer_order.size(),
                   .simplex_used = file.simplex_used,
                   .plot_style = file.plot_style,
                   .entity_counts = writer.entity_counts};
  EveryStream(file, [&](const DxfStream& stream) {
    mark.streams.push_back({stream.text.size(), stream.refused_numbers});
  });
  return mark;
}

// With 2 refused numbers at the mark and 5 now, the result is 3.
std::int64_t RefusedSince(const DxfWriterContext& writer, const DxfFileMark& mark) {
  std::int64_t before = 0;
  for (const DxfFileMark::Stream& stream : mark.streams) before += stream.refused_numbers;
  return RefusedNumbers(writer.file) - before;
}

// The mark must come from this same file at an earlier point, since the streams and lists are only
// cut down to it. Handles taken in the meantime aren't given back here.
void RewindDxfFile(DxfWriterContext& writer, const DxfFileMark& mark) {
  DxfFileState& file = writer.file;
  // A level that was opened since is empty again, as a level starts.
  std::size_t index = 0;
  EveryStream(file, [&](DxfStream& stream) {
    const DxfFileMark::Stream then = index < mark.streams.size() ? mark.streams[index] : DxfFileMark::Stream();
    stream.text.resize(then.size);
    stream.refused_numbers = then.refused_numbers;
    ++index;
  });

  file.sequence_number = mark.sequence_number;
  file.nesting_level = mark.nesting_level;
  file.linetypes.resize(mark.linetype_count);
  // Has to run before `layer_order` is cut, because its tail tells which layers to take out of the
  // set. A layer left in the set would never get its record again.
  for (std::size_t i = mark.layer_count; i < file.layer_order.size(); ++i) file.layers.erase(file.layer_order[i]);
  file.layer_order.resize(mark.layer_count);
  file.simplex_used = mark.simplex_used;
  // If the handle was taken after the mark, this is 0 again, and PlotStyleHandle takes a new one
  // when next asked.
  file.plot_style = mark.plot_style;
  writer.entity_counts = mark.entity_counts;
}

std::int64_t RefusedNumbers(const DxfFileState& file) {
  std::int64_t refused = 0;
  EveryStream(file, [&](const DxfStream& stream) { refused += stream.refused_numbers; });
  return refused;
}

}  // namespace ostrel
