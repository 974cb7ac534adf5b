// The state of the DXF writer: what lasts for a conversion, and what belongs to the file that is being written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dxf/dxf_stream.h"
#include "util/geometry.h"

namespace ostrel {

// The entities of DXF, in the order in which the write report lists them.
enum class DxfEntityKind {
  None,
  Line,
  Point,
  Circle,
  Arc,
  Trace,
  Solid,
  Text,
  Shape,
  Block,
  Insert,
  AttributeDefinition,
  Attribute,
  Polyline,
  Vertex,
  SequenceEnd,
  Face3d,
  Viewport,
  Dimension,
  SectionEnd,
  BlockEnd,
  Spline,
  MText,
  Layer,
  Ellipse,
  Hatch = 27,
};

inline constexpr std::size_t kDxfEntityKindCount = static_cast<std::size_t>(DxfEntityKind::Hatch) + 1;

// The value of group 0.
std::string_view DxfEntityName(DxfEntityKind kind);

// The values are the line type codes of the entity records.
enum class DxfLinetype { Continuous = 1, Dashed, Phantom, Axes, Dotted };

// How the entity that is being written looks. Blocks, inserts and vertices set none of this, and so take the layer of
// the entity before them.
struct DxfAttributes {
  DxfLinetype linetype = DxfLinetype::Continuous;
  int colour = 0;
  int layer = 0;
  int thickness = 0;
};

// One output file in the making. The streams stand in the order of the file.
struct DxfFileState {
  DxfStream header;  // comments, HEADER, CLASSES, and TABLES up to the end of VPORT
  DxfStream linetype_table;
  DxfStream layer_table;
  DxfStream second_header;  // STYLE to DIMSTYLE, and the head of BLOCK_RECORD
  DxfStream block_records;
  DxfStream blocks_start;  // the end of TABLES, the start of BLOCKS and the two standard blocks
  // DXF has no block inside a block, so each level of nesting has its own stream; the first is that of level 1. The
  // file holds them deepest first.
  std::deque<DxfStream> blocks;
  DxfStream entities_start;
  DxfStream entities;
  DxfStream objects;
  DxfStream file_end;

  int sequence_number = 1;        // names the anonymous blocks; most entities advance it
  std::size_t nesting_level = 0;  // 0 outside all blocks
  std::vector<DxfLinetype> linetypes;
  std::unordered_set<int> layers;
  std::vector<int> layer_order;  // the same layers, in the order in which the file met them
  bool simplex_used = false;
  std::int64_t plot_style = 0;  // the handle of the plot style that layers name, once one has been taken
  Zel_Point3D sheet_corner;     // the one opposite the origin
};

inline constexpr int kNoForcedLayer = -1;

struct DxfWriterContext {
  DxfFileState file;
  DxfAttributes current;
  std::array<std::int64_t, kDxfEntityKindCount> entity_counts{};  // of all files of the conversion
  bool millimetres = false;                                       // else inches
  int forced_layer = kNoForcedLayer;
  double dimension_length_factor = 1.0;  // from a length on the sheet to the length in the model
  double terminator_scale = 1.0;
};

// The stream of the current nesting level. It stays valid while deeper levels are opened.
DxfStream& GetDxfStream(DxfWriterContext& writer);

// Counts an entity for the write report.
inline void CountEntity(DxfWriterContext& writer, DxfEntityKind kind) {
  ++writer.entity_counts[static_cast<std::size_t>(kind)];
}

inline void AdvanceSequenceNumber(DxfWriterContext& writer) { ++writer.file.sequence_number; }

// What the file in the making held at one moment: enough to take back all that was written since, so that an entity
// that cannot be written whole leaves nothing behind, no block, layer or line type that only it needed. Handles that
// were taken are not given again; nothing that stays names them.
struct DxfFileMark {
  struct Stream {
    std::size_t size = 0;
    std::int64_t refused_numbers = 0;
  };
  std::vector<Stream> streams;  // the blocks of each level last, the deepest at the end
  int sequence_number = 0;
  std::size_t nesting_level = 0;
  std::size_t linetype_count = 0;
  std::size_t layer_count = 0;
  bool simplex_used = false;
  std::int64_t plot_style = 0;
  std::array<std::int64_t, kDxfEntityKindCount> entity_counts{};
};

DxfFileMark MarkDxfFile(const DxfWriterContext& writer);

// How many numbers the file refused since the mark.
std::int64_t RefusedSince(const DxfWriterContext& writer, const DxfFileMark& mark);

// Takes back what was written since the mark.
void RewindDxfFile(DxfWriterContext& writer, const DxfFileMark& mark);

// The numbers that the streams of the file refused.
std::int64_t RefusedNumbers(const DxfFileState& file);

}  // namespace ostrel
