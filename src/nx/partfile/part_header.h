// The header at the start of a part: byte order, format code and what they say about the release.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/byte_view.h"

namespace ostrel {

struct UgPartContext;

struct UgFormatVersion {
  std::int32_t level = 0;
  std::string_view text;
};

// A code that is not known counts as NX 6.
UgFormatVersion FormatVersionTable(std::int32_t format_code);

// The release number of a newer or unknown format.
inline constexpr std::int32_t kUgUnknownRelease = 26;

// The release that the version queries report for a part of either byte order.
std::int32_t GetUgReleaseNumber(ByteView header);

// Whether the bytes start with a part header.
bool HasUgSignature(ByteView header);

ByteOrder GetUgByteOrder(ByteView header);

// Sets the byte order, format code, level and version text of a part whose bytes are loaded.
void ReadUgHeaderVersion(UgPartContext& part);

// Sets `packed_coding` and `field_order` from the layout code in the header of the first class block; `offset` is
// that of the first directory entry.
void ReadUgLayoutCode(UgPartContext& part, std::size_t offset);

}  // namespace ostrel
