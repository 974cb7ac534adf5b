// Lays a document out as header, big streams, mini stream, mini-FAT, directory, FAT and DIFAT.
#include "support/compound_builder.h"

#include <algorithm>
#include <span>
#include <utility>

namespace ostrel::test {
namespace {

// Block numbers are not negative, so these values can share the tables with links to a next block.
constexpr std::int32_t kFree = -1;
constexpr std::int32_t kEndOfChain = -2;
constexpr std::int32_t kFatBlock = -3;
constexpr std::int32_t kDifatBlock = -4;
constexpr std::size_t kSmallBlockSize = 64;
// A stream of exactly this size already goes into big blocks.
constexpr std::size_t kSmallStreamLimit = 4096;
// Starting at offset 76, 109 numbers of four bytes end at 512, the end of the smaller header.
constexpr std::size_t kFatBlocksInHeader = 109;

// Rounds up: 513 bytes need two blocks of 512, and 0 bytes need none.
std::size_t BlocksFor(std::size_t size, std::size_t block_size) { return (size + block_size - 1) / block_size; }

// Blocks of one size, and the table that chains them.
struct Blocks {
  std::size_t block_size = 0;
  Bytes bytes;
  // One link per block, at the block's own number. After each AddChain, `bytes` holds exactly
  // `links.size()` whole blocks.
  std::vector<std::int32_t> links;

  std::int32_t next_block() const { return static_cast<std::int32_t>(links.size()); }

  // Gives the first block of the new chain.
  std::int32_t AddChain(const Bytes& data) {
    // Empty data takes no block, so its start is already the end of the chain.
    if (data.empty()) return kEndOfChain;
    const std::int32_t first = next_block();
    // Each link names the block after its own, and `next_block()` grows with every push. With 4
    // blocks present, 1100 bytes in blocks of 512 add the links 5, 6 and end of chain, and the
    // chain starts at 4.
    for (std::size_t i = 1; i < BlocksFor(data.size(), block_size); ++i) links.push_back(next_block() + 1);
    links.push_back(kEndOfChain);
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.resize(links.size() * block_size);
    return first;
  }
};

// The links, filled up to whole blocks.
Bytes LinkBytes(std::vector<std::int32_t> links, std::size_t block_size) {
  // 130 links fill 520 bytes, so blocks of 512 give two blocks and 256 links. No links give no
  // bytes at all.
  links.resize(BlocksFor(4 * links.size(), block_size) * block_size / 4, kFree);
  Bytes bytes;
  for (const std::int32_t link : links) AppendNumber<std::int32_t>(bytes, link);
  return bytes;
}

struct Siblings {
  std::int32_t left = -1;
  std::int32_t right = -1;
};

// Gives the root of the tree.
std::int32_t LinkTree(std::span<const std::size_t> entries, std::vector<Siblings>& siblings) {
  if (entries.empty()) return -1;
  // The middle entry becomes the root and each half a subtree, which keeps the depth logarithmic.
  // Entries 1, 2, 3 give root 2 with 1 on its left and 3 on its right.
  const std::size_t middle = entries.size() / 2;
  siblings[entries[middle]] = {LinkTree(entries.first(middle), siblings),
                               LinkTree(entries.subspan(middle + 1), siblings)};
  return static_cast<std::int32_t>(entries[middle]);
}

// Appends the FAT and the DIFAT, which have to count their own blocks, and names them in the header.
void AppendFat(Blocks& big, Bytes& header) {
  const std::size_t per_block = big.block_size / 4;
  std::size_t fat_count = 0;
  std::size_t difat_count = 0;
  // Every added FAT block needs a link itself and may call for another DIFAT block, so the count
  // grows until the table covers everything. With 128 links per block, 127 other blocks need one
  // FAT block, but 128 need two.
  while (fat_count * per_block < big.links.size() + fat_count + difat_count) {
    ++fat_count;
    // Only FAT blocks beyond the header's 109 need naming here, and the last number of each DIFAT
    // block is kept for the link to the next one.
    difat_count = BlocksFor(fat_count - std::min(fat_count, kFatBlocksInHeader), per_block - 1);
  }
  const std::int32_t first_fat = big.next_block();
  big.links.insert(big.links.end(), fat_count, kFatBlock);
  const std::int32_t first_difat = big.next_block();
  big.links.insert(big.links.end(), difat_count, kDifatBlock);
  // Written only once the links of the FAT and DIFAT blocks are in, since the table describes
  // those too.
  const Bytes fat = LinkBytes(big.links, big.block_size);
  big.bytes.insert(big.bytes.end(), fat.begin(), fat.end());

  // Shared by the header and the DIFAT blocks, so the second loop goes on where the header's slots
  // ended. Slots left over are marked free.
  std::size_t named = 0;
  const auto next_fat_block = [&] {
    return named < fat_count ? first_fat + static_cast<std::int32_t>(named++) : kFree;
  };
  Poke(header, 44, static_cast<std::int32_t>(fat_count));
  Poke(header, 68, difat_count > 0 ? first_difat : kEndOfChain);
  Poke(header, 72, static_cast<std::int32_t>(difat_count));
  for (std::size_t i = 0; i < kFatBlocksInHeader; ++i) Poke(header, 76 + 4 * i, next_fat_block());
  for (std::int32_t block = first_difat; block < big.next_block(); ++block) {
    for (std::size_t i = 1; i < per_block; ++i) AppendNumber<std::int32_t>(big.bytes, next_fat_block());
    AppendNumber<std::int32_t>(big.bytes, block + 1 < big.next_block() ? block + 1 : kEndOfChain);
  }
}

Bytes EmptyHeader(std::size_t block_size) {
  Bytes header = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  header.resize(24);
  // Any size other than 4096 is described as 512.
  const bool large = block_size == 4096;
  // The versions, the byte order mark, and the two block sizes as powers of two.
  for (const int word : {0x3E, large ? 4 : 3, 0xFFFE, large ? 12 : 9, 6}) {
    AppendNumber<std::uint16_t>(header, static_cast<std::uint16_t>(word));
  }
  // The header fills a whole block, so block n of the file starts at (n + 1) * block_size.
  header.resize(block_size);
  Poke(header, 56, kSmallStreamLimit);
  return header;
}

}  // namespace

// `at` checks the range, so the bytes must exist already; this never extends the document.
void Poke(Bytes& bytes, std::size_t offset, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t CompoundBuilder::FindOrAdd(std::size_t parent, std::string_view name) {
  for (const std::size_t child : entries_[parent].children) {
    if (entries_[child].name == name) return child;
  }
  // Entries refer to each other by index because `entries_` may move as it grows. A child always
  // gets a higher index than its parent, which Directory relies on.
  entries_[parent].children.push_back(entries_.size());
  entries_.push_back({.name = std::string(name)});
  return entries_.size() - 1;
}

CompoundBuilder& CompoundBuilder::Stream(std::string_view path, Bytes data) {
  std::size_t entry = 0;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    entry = FindOrAdd(entry, name);
    // The last name has no '/' after it, so the step is limited to what is left of the path.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
  }
  // Giving the same path again finds the same entry and replaces its data.
  entries_[entry].is_stream = true;
  entries_[entry].data = std::move(data);
  return *this;
}

Bytes CompoundBuilder::Directory(const std::vector<std::int32_t>& start_blocks, std::size_t mini_stream_size) const {
  std::vector<Siblings> siblings(entries_.size());
  Bytes directory;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    // Latin-1 codes equal the UTF-16 ones. The cast to an unsigned byte keeps codes from 0x80 on
    // from being sign-extended.
    for (const char c : entry.name) AppendNumber<std::uint16_t>(directory, static_cast<std::uint8_t>(c));
    directory.resize(128 * i + 64);
    // In bytes and with the terminator, so "Root Entry" has 22. The field holds 64 bytes, so a
    // name may have at most 31 characters.
    AppendNumber<std::uint16_t>(directory, static_cast<std::uint16_t>(2 * entry.name.size() + 2));
    directory.push_back(i == 0 ? 5 : entry.is_stream ? 2 : 1);
    directory.push_back(1);  // Black.
    // A storage comes before its entries, so they are linked before they are written.
    for (const std::int32_t link : {siblings[i].left, siblings[i].right, LinkTree(entry.children, siblings)}) {
      AppendNumber<std::int32_t>(directory, link);
    }
    directory.resize(128 * i + 116);
    AppendNumber<std::int32_t>(directory, start_blocks[i]);
    // The root's size and start describe the mini stream. These eight bytes complete the entry's
    // 128.
    AppendNumber<std::uint64_t>(directory, i == 0 ? mini_stream_size : entry.data.size());
  }
  return directory;
}

Bytes CompoundBuilder::Build(CompoundLayout* layout) const {
  Blocks big{.block_size = block_size_};
  Blocks small{.block_size = kSmallBlockSize};
  std::vector<std::int32_t> start_blocks;
  for (const Entry& entry : entries_) {
    // Storages have no data, so they too get the end of the chain as their start.
    start_blocks.push_back((entry.data.size() < kSmallStreamLimit ? small : big).AddChain(entry.data));
  }
  // The mini stream is itself a chain of big blocks that starts at the root entry. It can be
  // stored only after the last small stream has been added to it.
  start_blocks.front() = big.AddChain(small.bytes);

  Bytes file = EmptyHeader(block_size_);
  const Bytes mini_fat = LinkBytes(small.links, block_size_);
  Poke(file, 60, big.AddChain(mini_fat));
  Poke(file, 64, static_cast<std::int32_t>(mini_fat.size() / block_size_));
  const std::size_t directory_offset = block_size_ + big.bytes.size();
  // The directory records the start blocks, so it has to follow the streams and the mini stream.
  Poke(file, 48, big.AddChain(Directory(start_blocks, small.bytes.size())));
  // Read between the directory and AppendFat: the end of the blocks so far is where the FAT will
  // begin.
  if (layout) *layout = {block_size_, block_size_ + big.bytes.size(), directory_offset};

  AppendFat(big, file);
  file.insert(file.end(), big.bytes.begin(), big.bytes.end());
  return file;
}

}  // namespace ostrel::test
