// Entities that belong together become an anonymous block. Blocks are defined and inserted at the origin, so that what
// they hold keeps the coordinates of the sheet.
#pragma once

#include <string>
#include <string_view>

#include "dxf/sections/fixed_tables.h"
#include "dxf/writer_context.h"
#include "runtime/config.h"

namespace ostrel {

// Goes one nesting level down, opens a block there, and gives its name, which says what places the block.
std::string BeginAnonymousBlock(DxfWriterContext& writer, AnonymousBlockUse use);

// Closes the block and comes one level up.
void EndAnonymousBlock(DxfWriterContext& writer);

void WriteInsertEntity(DxfWriterContext& writer, std::string_view block_name);

// Makes a block of what `write_members` writes, and inserts it. With EXPLOSE_GROUP the members stay loose.
template <typename WriteMembers>
void WriteAsBlock(DxfWriterContext& writer, WriteMembers write_members) {
  if (CurrentOptions().transformation.explose_group != 0) return write_members();
  const std::string name = BeginAnonymousBlock(writer, AnonymousBlockUse::Inserted);
  write_members();
  EndAnonymousBlock(writer);
  WriteInsertEntity(writer, name);
}

}  // namespace ostrel
