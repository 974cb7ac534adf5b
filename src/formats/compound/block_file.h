// The lower half of a compound document: its blocks, and the tables that chain them into streams. A stream below
// 4096 bytes lies in small blocks of 64 bytes, which are themselves cut from a stream of big ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "util/byte_view.h"

namespace ostrel {

class CompoundBlockFile {
 public:
  // Reads the header and the list of FAT blocks. Nothing for a file without the signature.
  static std::optional<CompoundBlockFile> Open(const std::filesystem::path& path);

  std::int64_t file_size() const { return file_size_; }

  // The blocks of the directory. Nothing when their chain loops or leaves the file.
  std::optional<Bytes> ReadDirectory();

  // Reads what small streams need. Their blocks lie in the chain that the root entry starts.
  void ReadSmallBlockTables(std::int32_t root_start_block);

  // The first `limit` bytes of a stream of that size; fewer where the chain or the file ends.
  Bytes ReadStream(std::int32_t start_block, std::uint32_t size, std::int64_t limit);

 private:
  CompoundBlockFile() = default;

  std::int64_t BlockOffset(std::int64_t block) const { return (block + 1) * block_size_; }
  std::int64_t BlockCount() const { return file_size_ / block_size_; }
  std::int64_t LinksPerBlock() const { return block_size_ / 4; }

  // Appends as many of the bytes as the file holds, and tells whether that was all.
  bool Append(Bytes& out, std::int64_t offset, std::int64_t count);
  // Empty for a block outside the file.
  Bytes ReadBlock(std::int32_t block);
  // The link behind a block; nothing when its FAT block is missing.
  std::optional<std::int32_t> NextBlock(std::int32_t block);

  void ReadFatBlockList(ByteView header);
  Bytes ReadBigStream(std::int32_t block, std::int64_t size);
  Bytes ReadSmallStream(std::int32_t block, std::int64_t size);

  platform::File file_;
  std::int64_t file_size_ = 0;
  std::int64_t block_size_ = 512;
  std::int32_t first_directory_block_ = 0;
  std::int32_t first_mini_fat_block_ = 0;
  std::int32_t mini_fat_block_count_ = 0;
  std::vector<std::int32_t> fat_blocks_;
  std::optional<std::int32_t> cached_fat_block_;
  Bytes cached_fat_;
  Bytes mini_fat_;
  std::vector<std::int32_t> mini_stream_blocks_;
};

}  // namespace ostrel
