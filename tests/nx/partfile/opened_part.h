// A part with its class tables read, as far as this floor can take it.
#pragma once

#include <string_view>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/partfile/part_header.h"
#include "support/part_builder.h"

namespace ostrel::test {

// False when the directory or a class table is damaged.
inline bool ReadClassBlocks(UgPartContext& part) {
  const auto entries = ReadUgDirectoryEntries(part);
  if (!entries) return false;
  LocateUgDataBlocks(part.image(), UgDirectoryEnd(entries->size()), part.class_tables);
  for (std::size_t i = 0; i < part.class_tables.size(); ++i) {
    if (ReadUgClassTable(part.image(), part.class_tables[i]) != UgReadStatus::Ok) return false;
    part.type_maps[i] = BuildUgTypeMap(part.class_tables[i]);
  }
  ReadUgLayoutCode(part, part.class_tables[0].block_start + 4);
  SelectUgPartTable(part, UgClassBlock::Main);
  return true;
}

inline RecordCursor RecordOf(const UgPartContext& part, std::int32_t object) {
  const UgClassTable& table = part.class_tables[0];
  const bool last = object + 1 == table.object_count();
  return part.Cursor(table.RecordStart(object),
                     last ? table.block_start + table.block_length : table.RecordStart(object + 1), object);
}

// The current part for as long as it lives.
class OpenedPart : public ScopedUgPartContext {
 public:
  explicit OpenedPart(const PartBuilder& builder) : OpenedPart(builder.BuildPart()) {}
  explicit OpenedPart(Bytes bytes) {
    UgPartContext& part = **this;
    part.part_data = std::move(bytes);
    part.container_kind = UgContainerKind::Plain;
    ReadUgHeaderVersion(part);
    sound_ = ReadClassBlocks(part);
  }

  bool sound() const { return sound_; }
  RecordCursor Record(const PartObject& object) const { return RecordOf(**this, object.index()); }

 private:
  bool sound_ = false;
};

}  // namespace ostrel::test
