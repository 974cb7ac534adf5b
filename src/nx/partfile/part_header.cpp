// The format codes, and the words of the part header and of the first class block that name a part's format.
#include "nx/partfile/part_header.h"

#include <algorithm>
#include <iterator>

#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

// Bytes 0 and 1 hold the mark that GetUgByteOrder reads, so the signature starts behind them. This
// and the other offsets of the header count from the start of the part, not of the file.
constexpr std::size_t kSignatureOffset = 2;
constexpr std::size_t kFormatCodeOffset = 8;
constexpr std::size_t kLateReleaseOffset = 422;
constexpr std::uint32_t kLateReleaseMark = 0x400000;
constexpr std::size_t kLayoutCodeOffset = 15;

// `release` is what the version queries report, while the level inside `version` is what the rest
// of the reader compares. Several releases may share one level: codes 35 to 38 are releases 15 to
// 18, all at kUgLevelV15.
struct Format {
  std::int32_t code;
  std::int32_t release;
  UgFormatVersion version;
};

// Codes 42 and 43 have a text and a level of their own, yet report the same release, 26, as a code
// that is not listed.
constexpr Format kFormats[] = {
    {16, 10, {kUgLevelV10, "UNIGRAPHICS 10.0"}},
    {17, 10, {kUgLevelV10, "UNIGRAPHICS 10.1"}},
    {18, 10, {kUgLevelV10, "UNIGRAPHICS 10.2"}},
    {19, 10, {kUgLevelV10, "UNIGRAPHICS 10.3"}},
    {20, 10, {kUgLevelV10, "UNIGRAPHICS 10.3.3"}},
    {21, 10, {kUgLevelV10, "UNIGRAPHICS 10.4"}},
    {22, 10, {kUgLevelV10, "UNIGRAPHICS 10.5"}},
    {23, 10, {kUgLevelV10, "UNIGRAPHICS 10.6"}},
    {24, 10, {kUgLevelV10, "UNIGRAPHICS Reserved for 10.6"}},
    {25, 10, {kUgLevelV10, "UNIGRAPHICS Reserved for 10.6"}},
    {26, 10, {kUgLevelV10, "UNIGRAPHICS Reserved for 10.6"}},
    {27, 11, {kUgLevelV10, "UNIGRAPHICS 11.0A"}},
    {28, 11, {kUgLevelV10, "UNIGRAPHICS 11.0"}},
    {29, 11, {kUgLevelV10, "UNIGRAPHICS 11.1"}},
    {30, 12, {kUgLevelV10, "UNIGRAPHICS 12.0"}},
    {31, 12, {kUgLevelV10, "UNIGRAPHICS V12WAVE"}},
    {32, 13, {kUgLevelV13, "UNIGRAPHICS V13.0"}},
    {33, 14, {kUgLevelV14, "UNIGRAPHICS V14.0"}},
    {34, 15, {kUgLevelV15, "UNIGRAPHICS V15.0"}},
    {35, 15, {kUgLevelV15, "UNIGRAPHICS V15.1G"}},
    {36, 16, {kUgLevelV15, "UNIGRAPHICS V16.0"}},
    {37, 17, {kUgLevelV15, "UNIGRAPHICS V17.0"}},
    {38, 18, {kUgLevelV15, "UNIGRAPHICS V18.0"}},
    {39, 19, {kUgLevelNx1, "UNIGRAPHICS NXV1.0"}},
    {40, 20, {kUgLevelNx2, "UNIGRAPHICS NXV2.0"}},
    {41, 21, {kUgLevelNx3, "UNIGRAPHICS NXV3.0"}},
    {42, kUgUnknownRelease, {kUgLevelNx3, "UNIGRAPHICS NXV3.1"}},
    {43, kUgUnknownRelease, {kUgLevelNx4, "UNIGRAPHICS NXV4.0A"}},
    {44, 22, {kUgLevelNx4, "UNIGRAPHICS NXV4.0"}},
    {45, 23, {kUgLevelNx5, "UNIGRAPHICS NXV5.0"}},
    {46, 24, {kUgLevelNx6, "UNIGRAPHICS NXV6.0"}},
    {47, 25, {kUgLevelNx7, "UNIGRAPHICS NXV7.0"}},
};

constexpr Format kUnknownFormat = {0, kUgUnknownRelease, {kUgLevelNx6, "UNIGRAPHICS NXV6.0"}};

// The search is linear and takes the first match, so a code must stand in the table once. It
// cannot fail: code 48, for example, yields kUnknownFormat, with release 26 and the level of NX 6.
const Format& FindFormat(std::int32_t code) {
  const Format* found = std::ranges::find(kFormats, code, &Format::code);
  return found == std::end(kFormats) ? kUnknownFormat : *found;
}

struct Layout {
  std::int32_t code;
  bool packed;
  bool later_order;
};

// Every other code, 33 among them, means fixed-width records in the earlier layout.
constexpr Layout kLayouts[] = {
    {37, true, false}, {289, false, true}, {293, true, true}, {801, false, true}, {2337, false, true},
};

}  // namespace

UgFormatVersion FormatVersionTable(std::int32_t format_code) { return FindFormat(format_code).version; }

// Works on bare header bytes, without a part context. Code 45 stored as 00 2D reads as 45; stored
// as 2D 00 it reads as 11520, a multiple of 256, and is divided back to 45. Both give release 23.
std::int32_t GetUgReleaseNumber(ByteView header) {
  // A code fits into one byte, so the other byte order shows as a multiple of 256.
  const std::int32_t value = ReadBigEndianUint16(header, kFormatCodeOffset);
  return FindFormat(value % 256 == 0 ? value / 256 : value).release;
}

bool HasUgSignature(ByteView header) { return header.HasAt(kSignatureOffset, "UGII"); }

// Only the bytes 01 0D, in that order, mean big-endian. Any other start counts as little-endian,
// with no error, so check the signature separately.
ByteOrder GetUgByteOrder(ByteView header) {
  return ReadBigEndianUint16(header, 0) == 0x010D ? ByteOrder::Big : ByteOrder::Little;
}

// The byte order has to be set first, because the fixed-width reads below go through the part's
// image. An empty part keeps the values it had.
void ReadUgHeaderVersion(UgPartContext& part) {
  if (part.part_data.empty()) return;
  part.byte_order = GetUgByteOrder(part.part_data);
  part.format_code = ReadFixedInt16(part.image(), kFormatCodeOffset);
  const UgFormatVersion version = FormatVersionTable(part.format_code);
  part.version_level = version.level;
  part.version_text = version.text;

  // Some parts carry the code of NX 5 and the records of NX 6.
  const auto mark = static_cast<std::uint32_t>(ReadFixedInt32(part.image(), kLateReleaseOffset));
  // The mark was cast to unsigned so that a word with its top bit set counts as large, not as
  // negative. Only the level moves up; the format code and the version text still say NX 5.
  if (part.version_level == kUgLevelNx5 && mark >= kLateReleaseMark) part.version_level = kUgLevelNx6;
}

void ReadUgLayoutCode(UgPartContext& part, std::size_t offset) {
  // The end passed to the cursor is the offset itself, which does no harm, as reads are bounded by
  // the part and not by that end. Past the part the code reads as 0, which is not in the table, so
  // both flags become false.
  const std::int32_t code = part.Cursor(offset, offset).Peek(kLayoutCodeOffset).Fixed32();
  const Layout* layout = std::ranges::find(kLayouts, code, &Layout::code);
  const bool known = layout != std::end(kLayouts);
  part.packed_coding = known && layout->packed;
  part.field_order = known && layout->later_order;
}

}  // namespace ostrel
