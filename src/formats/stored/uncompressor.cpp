// This file uses the C library and zlib only, because it is also mapped from memory.
#include "formats/stored/uncompressor.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "util/byte_view.h"

namespace ostrel {
namespace {

// Inflates a row of zlib chunks from one file and appends the plain bytes to another. Uncompress
// reads the whole input, checks its signature and opens the output; AppendChunks then walks the
// chunk headers, and AppendChunk inflates and writes one chunk at a time. The first result other
// than zero stops the walk and goes back to the caller, while chunks written before it stay in the
// output. The two entry points differ only in how they open files.
constexpr int kFailed = -1;
constexpr std::int64_t kSignatureAt = 4, kHeaderSize = 20, kChunkHeaderSize = 8;
constexpr std::array<std::uint8_t, 10> kSignature = {0x23, 0x1D, 0xD5, 0x71, 0xDA, 0x81, 0x48, 0xA2, 0xA8, 0x58};

// Deflate cannot pack better than this, so a greater length is never allocated.
constexpr std::int64_t kBestRatio = 1032;

struct Release {
  void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<std::uint8_t[], Release>;

Block Allocate(std::int64_t size) {
  if (size < 0 || size >= INT32_MAX) return nullptr;
  // The extra byte keeps a size of 0 from asking calloc for nothing, which may give null and look
  // like a failure.
  return Block(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(size) + 1, 1)));
}

int AppendChunk(ByteView packed, std::uint32_t length, std::FILE* output) {
  const Block plain = length <= packed.size() * kBestRatio ? Allocate(length) : nullptr;
  if (!plain) return kFailed;
  // On entry `size` is the room in the block; zlib replaces it with the number of bytes produced,
  // and only those are written.
  uLongf size = length;
  const int result = uncompress(plain.get(), &size, packed.span().data(), static_cast<uLong>(packed.size()));
  if (result != Z_OK) return result;
  return std::fwrite(plain.get(), 1, size, output) == size ? Z_OK : kFailed;
}

int AppendChunks(ByteView data, std::int64_t at, std::FILE* output) {
  // Each chunk header holds the plain length and then the packed length. The row ends at a plain
  // length of 0 or when no whole header is left; both count as success.
  while (data.Holds(at, kChunkHeaderSize)) {
    const auto length = data.Read<std::uint32_t>(at), packed_length = data.Read<std::uint32_t>(at + 4);
    at += kChunkHeaderSize;
    if (length == 0) break;
    if (!data.Holds(at, packed_length)) return kFailed;
    if (const int result = AppendChunk(data.Slice(at, packed_length), length, output)) return result;
    at += packed_length;
  }
  return Z_OK;
}

template <typename Char>
int Uncompress(std::FILE* (*open)(const Char*, const char*), const Char* input, const Char* output, int start) {
  if (!input || !output) return kFailed;
  const platform::File source(open(input, "rb"));
  if (!source || std::fseek(source.get(), 0, SEEK_END) != 0) return kFailed;
  const std::int64_t size = std::ftell(source.get());
  const Block block = Allocate(size);
  if (!block) return kFailed;
  std::rewind(source.get());
  const std::size_t count = std::fread(block.get(), 1, static_cast<std::size_t>(size), source.get());
  const ByteView data(std::span<const std::uint8_t>(block.get(), count));
  // This check comes before the output is opened, so an input of another kind leaves no new file
  // behind.
  if (!std::ranges::equal(data.Slice(kSignatureAt, kSignature.size()).span(), kSignature)) return kFailed;

  std::FILE* target = open(output, "ab");
  if (!target) return kFailed;
  const int result = AppendChunks(data, kHeaderSize + start, target);
  // Buffered bytes may be written only on closing, so a failed close counts as a failure even when
  // every chunk was inflated.
  return std::fclose(target) == 0 ? result : kFailed;
}

std::FILE* OpenNarrowFile(const char* path, const char* mode) { return std::fopen(path, mode); }

}  // namespace

int zel_uncompress_U(const wchar_t* input, const wchar_t* output, int start) {
  return Uncompress(OpenWideFile, input, output, start);
}

int zel_uncompress(const char* input, const char* output, int start) {
  return Uncompress(OpenNarrowFile, input, output, start);
}

}  // namespace ostrel
