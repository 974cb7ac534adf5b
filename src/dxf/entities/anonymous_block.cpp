// Anonymous blocks and their inserts.
#include "dxf/entities/anonymous_block.h"

#include "dxf/dxf_version.h"
#include "dxf/entities/entity_header.h"
#include "dxf/group_codes.h"

namespace ostrel {

// The name is made from the current sequence number, which moves on only at the end, so the next
// block gets a number of its own.
std::string BeginAnonymousBlock(DxfWriterContext& writer, AnonymousBlockUse use) {
  constexpr std::string_view kAnonymous = "   1";
  DxfFileState& file = writer.file;
  std::string name = AnonymousBlockName(use, file.sequence_number);
  // Raised before the header is written, so that the block opens on the deeper level.
  ++file.nesting_level;
  DxfStream& out = WriteEntityHeader(writer, DxfEntityKind::Block);
  WriteSubclassMarker(out, "AcDbBlockBegin");
  WriteGroup(out, group::kName, name);
  WriteGroup(out, group::kFlags, kAnonymous);
  WritePointGroups(out, group::kPoint, {});
  // R12 has no table of block records.
  if (!WritesR12()) WriteBlockRecord(file.block_records, name);
  CountEntity(writer, DxfEntityKind::Block);
  AdvanceSequenceNumber(writer);
  return name;
}

void EndAnonymousBlock(DxfWriterContext& writer) {
  WriteSubclassMarker(WriteEntityHeader(writer, DxfEntityKind::BlockEnd), "AcDbBlockEnd");
  // Lowered only after the end of the block is written, which must lie on the same level as its
  // beginning.
  --writer.file.nesting_level;
}

// Call it after EndAnonymousBlock, or the insert would land inside the block that it places.
void WriteInsertEntity(DxfWriterContext& writer, std::string_view block_name) {
  DxfStream& out = WriteEntityHeader(writer, DxfEntityKind::Insert);
  WriteSubclassMarker(out, "AcDbBlockReference");
  WriteGroup(out, group::kName, block_name);
  WritePointGroups(out, group::kPoint, {});
  CountEntity(writer, DxfEntityKind::Insert);
  AdvanceSequenceNumber(writer);
}

}  // namespace ostrel
