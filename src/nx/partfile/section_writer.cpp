// Writing an embedded section out as a Parasolid transmit file.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/partfile/sections.h"
#include "parasolid/transmit_kind.h"
#include "platform/files.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// Transmit data shrinks to a fifth or so. A stream that grows beyond both limits was made to fill the memory.
constexpr std::uint64_t kLargestInflation = 200;
constexpr std::uint64_t kHarmlessSize = 16 << 20;

// Appends what a zlib stream holds; false when the stream is damaged or cut short.
bool InflateUgSection(ByteView data, std::string& out) {
  // The braces clear the allocator fields, which inflateInit reads; null there selects zlib's own
  // allocation.
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  const ScopeExit release([&] { inflateEnd(&stream); });
  stream.next_in = const_cast<Bytef*>(data.span().data());
  stream.avail_in = static_cast<uInt>(data.size());

  // 100,000 bytes of input give a limit of 16,777,216 + 20,000,000 = 36,777,216. `out` already
  // holds the text header, which counts towards it, and the last chunk may overshoot by up to 16
  // KiB.
  const std::uint64_t limit = kHarmlessSize + kLargestInflation * stream.avail_in;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  while (status == Z_OK && out.size() <= limit) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  // Stopping at the limit leaves Z_OK, and input that ends early leaves Z_BUF_ERROR, so both count
  // as failure.
  return status == Z_STREAM_END;
}

// The text header comes from the section that NoteTextHeader recorded, whichever section is
// written. It is stored plain even in packed parts, so the inflated data is appended behind it.
std::optional<std::string> TransmitData(const UgPartContext& part, const UgXmtSection& section) {
  const ByteView bytes = part.part_data;
  const std::int64_t header_length = static_cast<std::int64_t>(part.xmt_header_length) - (part.xmt_header_plus ? 1 : 0);
  std::string out(bytes.Slice(part.first_section_offset + 8, header_length).text());

  const ByteView data = bytes.Slice(section.data_start, section.data_length);
  if (part.packed_coding) return InflateUgSection(data, out) ? std::optional(std::move(out)) : std::nullopt;
  if (section.needs_p_prefix) out += 'P';
  out += data.text();
  return out;
}

std::filesystem::path PathForKind(std::filesystem::path path, UgSectionType kind) {
  if (kind == UgSectionType::Partition) path.replace_extension(".p_b");
  if (kind == UgSectionType::Deltas) path.replace_extension(".d_b");
  return path;
}

}  // namespace

UgWrittenSection WriteUgSection(std::int32_t n, const std::filesystem::path& path) {
  UgPartContext* part = CurrentUgPartContext();
  if (!part) return {.path = path};
  // Selecting comes before the range test, and before the partition kind of the current section is
  // asked for below.
  SelectUgSection(n);
  part->written_section_index = n;
  if (n < 0 || std::cmp_greater_equal(n, part->section_table.size())) return {.path = path};
  part->written_section_type = GetUgSectionType(n);

  const std::optional<std::string> data = TransmitData(*part, part->section_table[static_cast<std::size_t>(n)]);
  UgSectionType kind = GetCurrentUgPartitionKind();
  // When the part does not tell the kind, the transmit data itself is asked. If that fails too,
  // the kind stays Unknown and the path keeps its extension.
  if (data && kind == UgSectionType::Unknown) kind = GetUgTransmitKind(ByteView(*data)).value_or(kind);

  UgWrittenSection written{UgWriteStatus::Written, part->written_section_type, PathForKind(path, kind)};
  if (!data || !platform::WriteWholeFile(written.path, *data)) {
    // The target is removed on either failure, so neither a half-written file nor one from an
    // earlier run remains to be taken for the result.
    platform::RemoveFile(written.path);
    written.status = UgWriteStatus::CannotWrite;
  }
  return written;
}

}  // namespace ostrel
