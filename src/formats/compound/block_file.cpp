// Following block chains. No chain is followed for more blocks than the file can hold, so one that loops ends too.
#include "formats/compound/block_file.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_set>

namespace ostrel {
namespace {

// The first byte of the class id behind the signature must be zero too.
constexpr std::string_view kSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0", 9};
constexpr std::int64_t kHeaderSize = 512;
constexpr std::int64_t kBlockShiftOffset = 30;
constexpr std::int64_t kFirstDirectoryBlockOffset = 48;
constexpr std::int64_t kFirstMiniFatBlockOffset = 60;
constexpr std::int64_t kMiniFatBlockCountOffset = 64;
constexpr std::int64_t kFirstDifatBlockOffset = 68;
constexpr std::int64_t kDifatBlockCountOffset = 72;
constexpr std::int64_t kFatListOffset = 76;

constexpr std::int32_t kEndOfChain = -2;
constexpr std::int32_t kFatBlockMark = -3;
constexpr std::int64_t kSmallBlockSize = 64;
constexpr std::int64_t kSmallStreamLimit = 4096;

void AppendLinks(std::vector<std::int32_t>& links, ByteView bytes) {
  for (std::int64_t at = 0; bytes.Holds(at, 4); at += 4) links.push_back(bytes.Read<std::int32_t>(at));
}

}  // namespace

std::optional<CompoundBlockFile> CompoundBlockFile::Open(const std::filesystem::path& path) {
  CompoundBlockFile file;
  file.file_size_ = std::min<std::int64_t>(platform::FileSize(path), std::numeric_limits<std::int32_t>::max());
  if (file.file_size_ < kHeaderSize) return std::nullopt;
  file.file_ = platform::OpenFile(path, "rb");
  Bytes bytes;
  if (!file.file_ || !file.Append(bytes, 0, kHeaderSize)) return std::nullopt;

  const ByteView header = bytes;
  if (!header.HasAt(0, kSignature)) return std::nullopt;
  if (header.Read<std::uint16_t>(kBlockShiftOffset) == 12) file.block_size_ = 4096;
  file.first_directory_block_ = header.Read<std::int32_t>(kFirstDirectoryBlockOffset);
  file.first_mini_fat_block_ = header.Read<std::int32_t>(kFirstMiniFatBlockOffset);
  file.mini_fat_block_count_ = header.Read<std::int32_t>(kMiniFatBlockCountOffset);
  file.ReadFatBlockList(header);
  return file;
}

// The header names the first FAT blocks, and a chain of DIFAT blocks the rest.
void CompoundBlockFile::ReadFatBlockList(ByteView header) {
  AppendLinks(fat_blocks_, header.From(kFatListOffset));
  const std::int64_t count = std::min<std::int64_t>(header.Read<std::int32_t>(kDifatBlockCountOffset), BlockCount());
  std::int32_t block = header.Read<std::int32_t>(kFirstDifatBlockOffset);
  for (std::int64_t i = 0; i < count; ++i) {
    const Bytes links = ReadBlock(block);
    if (std::ssize(links) < block_size_) return;
    AppendLinks(fat_blocks_, links);
    block = fat_blocks_.back();
    fat_blocks_.pop_back();
  }
}

bool CompoundBlockFile::Append(Bytes& out, std::int64_t offset, std::int64_t count) {
  if (offset >= file_size_ || std::fseek(file_.get(), static_cast<std::int32_t>(offset), SEEK_SET) != 0) return false;
  const std::size_t start = out.size();
  const auto wanted = static_cast<std::size_t>(std::min(count, file_size_ - offset));
  out.resize(start + wanted);
  const std::size_t read = std::fread(out.data() + start, 1, wanted, file_.get());
  out.resize(start + read);
  return static_cast<std::int64_t>(read) == count;
}

Bytes CompoundBlockFile::ReadBlock(std::int32_t block) {
  Bytes bytes;
  if (block >= 0) Append(bytes, BlockOffset(block), block_size_);
  return bytes;
}

std::optional<std::int32_t> CompoundBlockFile::NextBlock(std::int32_t block) {
  const std::int64_t index = block / LinksPerBlock();
  if (block < 0 || index >= std::ssize(fat_blocks_)) return std::nullopt;
  const std::int32_t fat_block = fat_blocks_[static_cast<std::size_t>(index)];
  if (cached_fat_block_ != fat_block) {
    cached_fat_ = ReadBlock(fat_block);
    cached_fat_block_ = fat_block;
  }
  const ByteView links = cached_fat_;
  const std::int64_t at = block % LinksPerBlock() * 4;
  return links.Holds(at, 4) ? std::optional(links.Read<std::int32_t>(at)) : std::nullopt;
}

std::optional<Bytes> CompoundBlockFile::ReadDirectory() {
  const std::int64_t chained_blocks = std::ssize(fat_blocks_) * LinksPerBlock();
  Bytes directory;
  std::unordered_set<std::int32_t> seen;
  for (std::int32_t block = first_directory_block_;;) {
    if (block < 0 || BlockOffset(block) >= file_size_ || !seen.insert(block).second) return std::nullopt;
    if (!Append(directory, BlockOffset(block), block_size_) || block >= chained_blocks) return directory;
    const std::optional<std::int32_t> next = NextBlock(block);
    if (!next) return std::nullopt;
    // The end mark, and any other link that the FAT cannot continue.
    if (*next < 0 || *next >= chained_blocks) return directory;
    block = *next;
  }
}

void CompoundBlockFile::ReadSmallBlockTables(std::int32_t root_start_block) {
  mini_fat_ = ReadBigStream(first_mini_fat_block_, mini_fat_block_count_ * block_size_);

  std::int32_t block = root_start_block;
  while (block >= 0 && std::ssize(mini_stream_blocks_) < BlockCount()) {
    mini_stream_blocks_.push_back(block);
    std::int32_t next = NextBlock(block).value_or(kEndOfChain);
    // Some writers leave the mark of a FAT block in this chain, and the link one entry further on.
    if (next == kFatBlockMark && block < BlockCount()) next = NextBlock(block + 1).value_or(kEndOfChain);
    block = next;
  }
}

Bytes CompoundBlockFile::ReadStream(std::int32_t start_block, std::uint32_t size, std::int64_t limit) {
  const std::int64_t count = std::min<std::int64_t>(size, limit);
  return size < kSmallStreamLimit ? ReadSmallStream(start_block, count) : ReadBigStream(start_block, count);
}

// Blocks that follow each other in the file, as most do, are read in one go.
Bytes CompoundBlockFile::ReadBigStream(std::int32_t block, std::int64_t size) {
  size = std::clamp<std::int64_t>(size, 0, file_size_);
  Bytes data;
  data.reserve(static_cast<std::size_t>(size));
  while (block >= 0 && std::ssize(data) < size) {
    const std::int64_t wanted = size - std::ssize(data);
    const std::int64_t first = block;
    std::int64_t run = 0;
    do {
      ++run;
      block = NextBlock(block).value_or(kEndOfChain);
    } while (block == first + run && run * block_size_ < wanted);
    if (!Append(data, BlockOffset(first), std::min(run * block_size_, wanted))) break;
  }
  return data;
}

Bytes CompoundBlockFile::ReadSmallStream(std::int32_t block, std::int64_t size) {
  const ByteView links = mini_fat_;
  Bytes data;
  // A small block that the mini-FAT does not reach belongs to no stream.
  while (block >= 0 && std::ssize(data) < size && !mini_stream_blocks_.empty() &&
         links.Holds(block * std::int64_t{4}, 4)) {
    // Where the chain of the mini stream ends too soon, its last block is taken to run on.
    const std::int64_t offset = block * kSmallBlockSize;
    const std::int64_t index = std::min<std::int64_t>(offset / block_size_, std::ssize(mini_stream_blocks_) - 1);
    const std::int64_t start = BlockOffset(mini_stream_blocks_[static_cast<std::size_t>(index)]);
    if (!Append(data, start + offset - index * block_size_, std::min(kSmallBlockSize, size - std::ssize(data)))) break;
    block = links.Read<std::int32_t>(block * std::int64_t{4});
  }
  return data;
}

}  // namespace ostrel
