// The packed coding of numbers. The first byte of an item, its lead, tells its length; the bytes behind it are most
// significant first in every part. Each kind of number gives the leads a meaning of its own, and every lead has one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrel {

// A lead with the eight bytes behind it, which is as long as an item gets.
struct PackedItem {
  std::uint8_t lead = 0;
  std::uint64_t following = 0;  // The byte next to the lead is the highest.
};

// The lead of the null reference.
inline constexpr std::uint8_t kPackedNullRefLead = 255;

// A reference stored in one byte counts from this many objects before the object that holds it.
inline constexpr std::int32_t kUgRelativeRefBias = 63;

constexpr std::int32_t AbsoluteUgRef(std::int32_t relative, std::int32_t object_index) {
  return static_cast<std::int32_t>(std::int64_t{relative} + object_index - kUgRelativeRefBias);
}

std::size_t GetPackedDoubleSize(std::uint8_t lead);
std::size_t GetPackedUintSize(std::uint8_t lead);
std::size_t GetPackedSignedIntSize(std::uint8_t lead);
std::size_t GetPackedIntSize(std::uint8_t lead);
std::size_t GetPackedShortSize(std::uint8_t lead);
std::size_t GetPackedRefSize(std::uint8_t lead);
std::size_t GetPackedLongRefSize(std::uint8_t lead);
// The integer coding without its special leads; it serves only to step over items.
std::size_t GetPackedValueSize(std::uint8_t lead);

double DecodePackedDouble(PackedItem item);
std::int32_t DecodePackedUint(PackedItem item);
std::int32_t DecodePackedSignedInt(PackedItem item);
std::int32_t DecodePackedInt(PackedItem item);
std::int32_t DecodePackedShort(PackedItem item);
std::int32_t DecodePackedShortRef(PackedItem item);
std::int32_t DecodePackedLongRef(PackedItem item);

using PackedDecoder = std::int32_t (*)(PackedItem);
using PackedSizer = std::size_t (*)(std::uint8_t);

}  // namespace ostrel
