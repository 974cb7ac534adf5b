// The state of the DXF writer.
#include "dxf/writer_context.h"

namespace ostrel {
namespace {

constexpr std::array<std::string_view, kDxfEntityKindCount> kEntityNames = {
    "",       "LINE",   "POINT",  "CIRCLE",   "ARC",     "TRACE",  "SOLID",  "TEXT",     "SHAPE",     "BLOCK",
    "INSERT", "ATTDEF", "ATTRIB", "POLYLINE", "VERTEX",  "SEQEND", "3DFACE", "VIEWPORT", "DIMENSION", "ENDSEC",
    "ENDBLK", "SPLINE", "MTEXT",  "LAYER",    "ELLIPSE", "",       "",       "HATCH",
};

}  // namespace

std::string_view DxfEntityName(DxfEntityKind kind) { return kEntityNames[static_cast<std::size_t>(kind)]; }

DxfStream& GetDxfStream(DxfWriterContext& writer) {
  DxfFileState& file = writer.file;
  if (file.nesting_level == 0) return file.entities;
  while (file.blocks.size() < file.nesting_level) file.blocks.emplace_back();
  return file.blocks[file.nesting_level - 1];
}

}  // namespace ostrel
