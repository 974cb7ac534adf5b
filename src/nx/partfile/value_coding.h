// The numbers in a part's records are stored in one of two codings, chosen once for the part: fixed-width in the
// part's byte order, or packed. These operations give the value and the length of the item at a position; bytes
// outside the part read as zero. Readers mostly reach them through `RecordCursor`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "nx/partfile/packed_coding.h"
#include "util/byte_view.h"

namespace ostrel {

// The bytes of a part and how its numbers are stored.
struct PartImage {
  ByteView bytes;
  ByteOrder order = ByteOrder::Big;
  bool packed = false;

  std::size_t size() const { return bytes.span().size(); }
};

inline std::uint8_t ReadByte(const PartImage& image, std::size_t at) { return image.bytes[at]; }

// 0 to 65535.
inline std::int32_t ReadFixedInt16(const PartImage& image, std::size_t at) {
  return image.bytes.Read<std::uint16_t>(at, image.order);
}

inline std::int32_t ReadFixedInt32(const PartImage& image, std::size_t at) {
  return image.bytes.Read<std::int32_t>(at, image.order);
}

inline std::int32_t ReadFixedLow24(const PartImage& image, std::size_t at) {
  return ReadFixedInt32(image, at) & 0xFFFFFF;
}

inline double ReadFixedFloat(const PartImage& image, std::size_t at) {
  return image.bytes.Read<float>(at, image.order);
}

inline double ReadFixedDouble(const PartImage& image, std::size_t at) {
  return image.bytes.Read<double>(at, image.order);
}

inline std::int32_t ReadBigEndianUint16(ByteView bytes, std::size_t at) {
  return bytes.Read<std::uint16_t>(at, ByteOrder::Big);
}

PackedItem ReadPackedItem(const PartImage& image, std::size_t at);

inline std::int32_t ReadUgInt(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedInt(ReadPackedItem(image, at)) : ReadFixedInt32(image, at);
}

inline std::int32_t ReadUgSignedInt(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedSignedInt(ReadPackedItem(image, at)) : ReadFixedInt32(image, at);
}

inline std::int32_t ReadUgUint(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedUint(ReadPackedItem(image, at)) : ReadFixedInt32(image, at);
}

inline std::int32_t ReadUgShort(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedShort(ReadPackedItem(image, at)) : ReadFixedInt16(image, at);
}

inline double ReadUgDouble(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedDouble(ReadPackedItem(image, at)) : ReadFixedDouble(image, at);
}

inline std::int32_t ReadUgRef(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedLongRef(ReadPackedItem(image, at)) : ReadFixedInt32(image, at);
}

inline std::int32_t ReadUgShortRef(const PartImage& image, std::size_t at) {
  return image.packed ? DecodePackedShortRef(ReadPackedItem(image, at)) : ReadFixedInt16(image, at);
}

inline std::size_t GetUgIntSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedIntSize(ReadByte(image, at)) : 4;
}

inline std::size_t GetUgSignedIntSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedSignedIntSize(ReadByte(image, at)) : 4;
}

inline std::size_t GetUgUintSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedUintSize(ReadByte(image, at)) : 4;
}

inline std::size_t GetUgShortSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedShortSize(ReadByte(image, at)) : 2;
}

inline std::size_t GetUgDoubleSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedDoubleSize(ReadByte(image, at)) : 8;
}

inline std::size_t GetUgRefSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedRefSize(ReadByte(image, at)) : 4;
}

inline std::size_t GetUgShortRefSize(const PartImage& image, std::size_t at) {
  return image.packed ? GetPackedRefSize(ReadByte(image, at)) : 2;
}

// A stored date as "Thu Jan  1 00:00:00 1970" and a line end, in UTC. Day 3 is that day; the time of day counts in
// steps of six seconds. An earlier date gives "Undefined date".
std::string FormatUgDate(std::int32_t day, std::int32_t time_of_day);

}  // namespace ostrel
