// The lengths and values of packed items, lead by lead.
#include "nx/partfile/packed_coding.h"

#include <array>
#include <bit>

namespace ostrel {
namespace {

// The first `count` bytes behind the lead; of more than four, the last four.
std::int32_t Payload(PackedItem item, std::size_t count) {
  return static_cast<std::int32_t>(item.following >> (64 - 8 * count));
}

// The same under a highest byte of `lead - base`, which is negative for a lead below the base.
std::int32_t WithLead(PackedItem item, int base, std::size_t count) {
  return (item.lead - base) * (std::int32_t{1} << (8 * count)) + Payload(item, count);
}

// A single byte holds the values from -1 on.
bool IsSmall(std::uint8_t lead) { return lead < 128; }
std::int32_t SmallValue(PackedItem item) { return item.lead - 1; }

// The top 16 bits of a double in a compact form: the lead and the byte behind it, moved by `bias`.
std::uint64_t CompactHead(PackedItem item, int bias) {
  return std::uint64_t{static_cast<std::uint16_t>(WithLead(item, 0, 1) + bias)} << 48;
}

double OneByteDouble(std::uint8_t lead) {
  constexpr std::array<double, 5> kMagnitudes = {0.0, 1.0, 2.0, 0.5, 0.25};
  const std::size_t index = lead & 0x7F;
  if (index == 0 || index >= kMagnitudes.size()) return 0.0;
  return IsSmall(lead) ? kMagnitudes[index] : -kMagnitudes[index];
}

// The reference codings agree but for a few leads.
std::int32_t DecodeReference(PackedItem item) {
  const std::uint8_t lead = item.lead;
  if (IsSmall(lead)) return SmallValue(item);
  if (lead < 144) return WithLead(item, 128, 1);
  if (lead < 160) return WithLead(item, 144, 2);
  if (lead < 176) return WithLead(item, 160, 2);
  if (lead < 191) return Payload(item, 2);
  if (lead == 191) return WithLead(item, 192, 2);
  if (lead < 224) return WithLead(item, 192, 3);
  return Payload(item, GetPackedRefSize(lead) - 1);
}

}  // namespace

std::size_t GetPackedDoubleSize(std::uint8_t lead) {
  constexpr std::array<std::uint8_t, 4> kSizes = {1, 8, 4, 9};
  return kSizes[(lead >> 5) & 3];
}

std::size_t GetPackedUintSize(std::uint8_t lead) { return IsSmall(lead) ? 1 : 2 + (lead - 128u) / 32; }

std::size_t GetPackedSignedIntSize(std::uint8_t lead) { return lead == 240 ? 2 : GetPackedUintSize(lead); }

std::size_t GetPackedValueSize(std::uint8_t lead) {
  if (IsSmall(lead)) return 1;
  if (lead < 144) return 2;
  if (lead < 176) return 3;
  return lead < 208 ? 4 : 5;
}

std::size_t GetPackedIntSize(std::uint8_t lead) {
  if (lead == 255) return 1;
  if (lead == 159 || lead == 240) return 2;
  if (lead == 241) return 3;
  return lead > 241 ? 4 : GetPackedValueSize(lead);
}

std::size_t GetPackedShortSize(std::uint8_t lead) {
  if (IsSmall(lead)) return 1;
  return lead < 192 || lead == 240 ? 2 : 3;
}

std::size_t GetPackedRefSize(std::uint8_t lead) {
  if (IsSmall(lead) || lead == 255) return 1;
  if (lead < 144) return 2;
  if (lead < 192) return 3;
  if (lead < 240) return GetPackedUintSize(lead);
  return lead < 246 ? lead - 238u : 2;
}

std::size_t GetPackedLongRefSize(std::uint8_t lead) {
  if (lead > 144 && lead < 160) return 2;
  if (lead >= 224 && lead < 240) return 4;
  return GetPackedRefSize(lead);
}

double DecodePackedDouble(PackedItem item) {
  constexpr std::uint64_t kMiddleBytes = 0x0000'0101'0101'0100;
  switch (GetPackedDoubleSize(item.lead)) {
    case 1:
      return OneByteDouble(item.lead);
    case 4: {  // The five middle bytes are equal, as those of most decimal fractions are.
      const std::uint64_t repeated = (item.following >> 48) & 0xFF;
      const std::uint64_t last = (item.following >> 40) & 0xFF;
      return std::bit_cast<double>(CompactHead(item, -0x1020) | repeated * kMiddleBytes | last);
    }
    case 8:
      return std::bit_cast<double>(CompactHead(item, 0x0FE0) | (item.following << 8 >> 16));
    default:
      return std::bit_cast<double>(item.following);
  }
}

std::int32_t DecodePackedUint(PackedItem item) {
  if (IsSmall(item.lead)) return SmallValue(item);
  if (item.lead >= 224) return Payload(item, 4);
  return WithLead(item, item.lead & 0xE0, GetPackedUintSize(item.lead) - 1);
}

std::int32_t DecodePackedSignedInt(PackedItem item) {
  if (IsSmall(item.lead)) return SmallValue(item);
  const std::size_t count = GetPackedSignedIntSize(item.lead) - 1;
  if (item.lead >= 224) return Payload(item, count);
  // The five low bits of the lead are a signed number.
  return WithLead(item, (item.lead + 16) & 0xE0, count);
}

std::int32_t DecodePackedInt(PackedItem item) {
  const std::uint8_t lead = item.lead;
  if (IsSmall(lead)) return SmallValue(item);
  if (lead < 144 || lead == 159) return WithLead(item, 128, 1);
  if (lead < 176) return WithLead(item, lead & 0xF0, 2);
  if (lead < 208) return WithLead(item, 192, 3);
  if (lead < 242) return Payload(item, GetPackedIntSize(lead) - 1);
  return lead == 255 ? -1 : WithLead(item, 242, 3);
}

std::int32_t DecodePackedShort(PackedItem item) {
  if (IsSmall(item.lead)) return item.lead == 0 ? 0 : SmallValue(item);
  if (GetPackedShortSize(item.lead) == 2) return WithLead(item, 128, 1);
  return static_cast<std::int16_t>(Payload(item, 2));
}

std::int32_t DecodePackedShortRef(PackedItem item) { return item.lead == 255 ? -1 : DecodeReference(item); }

std::int32_t DecodePackedLongRef(PackedItem item) {
  if (item.lead == 255) return 255;
  if (item.lead > 144 && item.lead < 160) return WithLead(item, 160, 1);
  if (item.lead >= 224 && item.lead < 240) return WithLead(item, 192, 3);
  return DecodeReference(item);
}

}  // namespace ostrel
