// Makes OLE compound documents:
//
//   const Bytes file = CompoundBuilder().Stream("UG_PART", part).Stream("drawings/Sheet 1/Preview", picture).Build();
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/byte_view.h"

namespace ostrel::test {

// Where a built document keeps its tables, for tests that damage them.
struct CompoundLayout {
  std::size_t block_size = 0;
  std::size_t fat_offset = 0;
  std::size_t directory_offset = 0;

  std::size_t LinkOffset(std::size_t block) const { return fat_offset + 4 * block; }
  // The root is entry 0; the others follow in the order in which their paths were first given.
  std::size_t EntryOffset(std::size_t entry) const { return directory_offset + 128 * entry; }
};

class CompoundBuilder {
 public:
  // Blocks have 512 or 4096 bytes.
  explicit CompoundBuilder(std::size_t block_size = 512) : block_size_(block_size) {}

  // Adds a stream and the storages above it; '/' separates their names, which are Latin-1. The entries of a storage
  // form a balanced tree, in the order in which they were added.
  CompoundBuilder& Stream(std::string_view path, Bytes data);
  CompoundBuilder& Stream(std::string_view path, std::string_view text) { return Stream(path, ByteView(text).Copy()); }

  Bytes Build(CompoundLayout* layout = nullptr) const;

 private:
  struct Entry {
    std::string name;
    bool is_stream = false;
    Bytes data;
    std::vector<std::size_t> children;
  };

  std::size_t FindOrAdd(std::size_t parent, std::string_view name);
  Bytes Directory(const std::vector<std::int32_t>& start_blocks, std::size_t mini_stream_size) const;

  std::size_t block_size_;
  std::vector<Entry> entries_ = {{.name = "Root Entry"}};
};

// Overwrites a little-endian 32-bit number.
void Poke(Bytes& bytes, std::size_t offset, std::int32_t value);

}  // namespace ostrel::test
