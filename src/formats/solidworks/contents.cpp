// The two packings of stored data, and the places at which an imploded stream may begin.
#include "formats/solidworks/contents.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "formats/stored/stored_libraries.h"
#include "platform/encoding.h"

namespace ostrel {

// Unpacks streams of a SolidWorks document's "Contents" storage into Parasolid transmit files.
// ExtractContentsStream reads the packed bytes, asks for the document's data format and hands them
// to one of two external libraries. The imploded form is tried at several starting places, each
// attempt writing the output afresh, while the zlib form goes through a scratch file. This header
// text is put in front wherever the unpacked data does not bring its own.
constexpr std::string_view kParasolidHeaderText =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n"
    "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n"
    "**PART1;\n"
    "MC=x86;\n"
    "MC_MODEL=x86 Family 6 Model 5 Stepping 2, GenuineIntel;\n"
    "MC_ID=unknown;\n"
    "OS=Windows_NT;\n"
    "OS_RELEASE=unknown;\n"
    "FRU=;\n"
    "APPL=;\n"
    "SITE=;\n"
    "USER=unknown;\n"
    "FORMAT=binary;\n"
    "GUISE=transmit;\n"
    "KEY=cup;\n"
    "FILE=;\n"
    "DATE=;\n"
    "**PART2;\n"
    "SCH=;\n"
    "USFLD_SIZE=0;\n"
    "**PART3;\n"
    "**END_OF_HEADER*****************************************************************\n";
// Catches an accidental change to the text above at compile time, as long as it alters the length.
static_assert(kParasolidHeaderText.size() == 492);

namespace {

// What the two callbacks of one `explode` call work on. No exception may pass through the library.
struct Transfer {
  const ImplodeLibrary& library;
  // The part not yet handed out; ReadPacked shortens it from the front.
  ByteView input;
  std::FILE* output;
  std::uint32_t crc = 0xFFFFFFFF;
  // WriteUnpacked returns nothing to the library, so a failed write is remembered here and looked
  // at after the call.
  bool write_failed = false;
};

unsigned ReadPacked(char* buffer, unsigned* size, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  // Copies what fits or what is left, whichever is less. At the end of the input that is 0, which
  // the library takes as the end of the data.
  auto count = static_cast<unsigned>(transfer.input.text().copy(buffer, *size));
  transfer.input = transfer.input.From(count);
  if (count > 0) transfer.crc = transfer.library.crc32(buffer, &count, &transfer.crc);
  return count;
}

void WriteUnpacked(char* buffer, unsigned* size, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  // Gathers with |= so that a later write that succeeds cannot hide an earlier failure.
  transfer.write_failed |= !platform::Write(transfer.output, {buffer, *size});
  if (*size > 0) transfer.crc = transfer.library.crc32(buffer, size, &transfer.crc);
}

// Makes the output afresh, so that nothing of an attempt that failed stays in it.
bool ExplodeFile(const ImplodeLibrary& library, ByteView packed, std::string_view header,
                 const std::filesystem::path& output) {
  platform::File file = platform::OpenFile(output, "wb");
  // The libraries' functions may be absent, so they are tested before use. By then the output has
  // already been emptied.
  if (!library.explode || !library.crc32 || !file || !platform::Write(file.get(), header)) return false;
  Transfer transfer{library, packed, file.get()};
  std::vector<char> work(kDclWorkSize);
  const bool is_unpacked = library.explode(ReadPacked, WriteUnpacked, work.data(), &transfer) == kDclDone;
  // Close stands first so that it runs whatever the other results are, and its own failure counts
  // too.
  return platform::Close(std::move(file)) && is_unpacked && !transfer.write_failed;
}

// Data that is imploded from its first byte holds a length and then a whole file, header and all.
bool DropLeadingLength(const std::filesystem::path& file) {
  constexpr std::int64_t kSmallestWithLength = 129, kLengthSize = 4;
  // A smaller file is left as it is and counts as a success; one of 200 bytes is rewritten with
  // its last 196.
  if (platform::FileSize(file) < kSmallestWithLength) return true;
  // The whole file is read into memory before the write, because both use the same path.
  const std::optional<Bytes> bytes = platform::ReadWholeFile(file);
  return bytes && platform::WriteWholeFile(file, ByteView(*bytes).From(kLengthSize).span());
}

bool UnpackImploded(const ImplodeLibrary& library, ByteView packed, const std::filesystem::path& output) {
  // A wrong start shows itself only by a failed explosion, so the places are tried in turn. The
  // first byte comes last and gets no header, as that data brings its own.
  for (const std::int64_t start : {4, 5}) {
    if (ExplodeFile(library, packed.From(start), kParasolidHeaderText, output)) return true;
  }
  if (ExplodeFile(library, packed, "", output)) return DropLeadingLength(output);
  // After the last failure the output holds the bare header and nothing of the attempts, but the
  // result is still false.
  platform::WriteWholeFile(output, kParasolidHeaderText);
  return false;
}

bool UnpackZlibChunks(const UncompressLibrary& library, ByteView packed, const std::filesystem::path& output) {
  const std::optional<SolidWorksScratchFile> input = SolidWorksScratchFile::Make("_datatmp.tmp");
  // The order matters: the header must be in the output and the packed bytes in the scratch file
  // before the library is given both paths. The first step that fails stops the rest. The library
  // reports success as 0.
  return platform::WriteWholeFile(output, kParasolidHeaderText) && library.zel_uncompress_U && input &&
         platform::WriteWholeFile(input->path, packed.span()) &&
         library.zel_uncompress_U(platform::WideText(input->path).c_str(), platform::WideText(output).c_str(), 0) == 0;
}

}  // namespace

std::optional<Bytes> ReadContentsStream(SolidWorksStorage& document, std::string_view name) {
  std::optional<Bytes> bytes = ReadSolidWorksStream(document, "Contents", name);
  // Empty is treated like missing, so callers that get bytes have at least one.
  if (bytes && bytes->empty()) return std::nullopt;
  return bytes;
}

bool ExtractContentsStream(SolidWorksStorage& document, std::string_view name, const std::filesystem::path& output) {
  const std::optional<Bytes> packed = ReadContentsStream(document, name);
  // Returns before the output is opened, so a file already at that path stays as it was.
  if (!packed) return false;
  const StoredLibraries libraries = BindStoredLibraries();
  return DetectSolidWorksDataFormat(document) == SolidWorksDataFormat::ZlibChunks
             ? UnpackZlibChunks(libraries.uncompressor, *packed, output)
             : UnpackImploded(libraries.imploder, *packed, output);
}

}  // namespace ostrel
