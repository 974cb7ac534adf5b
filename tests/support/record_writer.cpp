// The encoders of the fixed-width and the packed coding.
#include "support/record_writer.h"

#include <bit>
#include <stdexcept>

#include "support/part_builder.h"

namespace ostrel::test {
namespace {

constexpr std::int32_t kRelativeBias = 63;

// One byte holds these as the value plus one.
bool IsSmall(std::int64_t value) { return value >= 0 && value < 127; }

}  // namespace

RecordWriter::RecordWriter(PartBuilder& part) : coding_(part.format().coding()), part_(&part) {}

RecordWriter& RecordWriter::Byte(std::uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

RecordWriter& RecordWriter::Raw(const Bytes& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

RecordWriter& RecordWriter::Fixed16(std::int32_t value) {
  AppendNumber<std::uint16_t>(bytes_, static_cast<std::uint16_t>(value), coding_.order);
  return *this;
}

RecordWriter& RecordWriter::Fixed32(std::int32_t value) {
  AppendNumber<std::int32_t>(bytes_, value, coding_.order);
  return *this;
}

RecordWriter& RecordWriter::Float(double value) {
  AppendNumber<float>(bytes_, static_cast<float>(value), coding_.order);
  return *this;
}

RecordWriter& RecordWriter::Packed(int lead, std::uint64_t value, int count) {
  Byte(static_cast<std::uint8_t>(lead));
  while (count-- > 0) Byte(static_cast<std::uint8_t>(value >> (8 * count)));
  return *this;
}

RecordWriter& RecordWriter::Short(std::int32_t value) {
  if (!packed()) return Fixed16(value);
  if (IsSmall(value)) return Packed(value + 1, 0, 0);
  const auto bits = static_cast<std::uint32_t>(value);
  return bits < 0x4000 ? Packed(128 + (value >> 8), bits, 1) : Packed(192, bits, 2);
}

RecordWriter& RecordWriter::Int(std::int32_t value) {
  if (!packed()) return Fixed32(value);
  if (value == -1) return Byte(255);
  return IsSmall(value) ? Packed(value + 1, 0, 0) : AbsoluteRef(value);
}

RecordWriter& RecordWriter::AbsoluteRef(std::int32_t index) {
  if (!packed()) return Fixed32(index);
  const auto bits = static_cast<std::uint32_t>(index);
  if (bits < 1 << 12) return Packed(128 + (index >> 8), bits, 1);
  if (bits < 1 << 20) return Packed(160 + (index >> 16), bits, 2);
  if (bits < 1 << 28) return Packed(192 + (index >> 24), bits, 3);
  return Packed(224, bits, 4);
}

RecordWriter& RecordWriter::Uint(std::uint32_t value) { return SignedInt(static_cast<std::int32_t>(value)); }

RecordWriter& RecordWriter::SignedInt(std::int32_t value) { return packed() && value == -1 ? Byte(0) : Int(value); }

RecordWriter& RecordWriter::Double(double value) {
  if (!packed()) {
    AppendNumber<double>(bytes_, value, coding_.order);
    return *this;
  }
  if (value == 0.0 || value == 1.0 || value == 2.0) return Byte(static_cast<std::uint8_t>(value));
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto lead = static_cast<std::uint8_t>(((bits >> 48) - 0x0FE0) >> 8);
  if ((lead & 0x60) != 0x20) return Packed(96, bits, 8);
  return Packed(lead, bits - (std::uint64_t{0x0FE0} << 48), 7);
}

RecordWriter& RecordWriter::Shorts(const std::vector<std::int32_t>& values) {
  for (const std::int32_t value : values) Short(value);
  return *this;
}

RecordWriter& RecordWriter::Ints(const std::vector<std::int32_t>& values) {
  for (const std::int32_t value : values) Int(value);
  return *this;
}

RecordWriter& RecordWriter::SignedInts(const std::vector<std::int32_t>& values) {
  for (const std::int32_t value : values) SignedInt(value);
  return *this;
}

RecordWriter& RecordWriter::Doubles(const std::vector<double>& values) {
  for (const double value : values) Double(value);
  return *this;
}

RecordWriter& RecordWriter::Ref(const PartObject& object) {
  refs_.push_back({bytes_.size(), &object});
  return *this;
}

RecordWriter& RecordWriter::Refs(const PartObjects& objects) {
  for (const PartObject& object : objects) Ref(object);
  return *this;
}

RecordWriter& RecordWriter::Count(std::size_t count) {
  return count == 0 ? Byte(0) : Byte(1).Int(static_cast<std::int32_t>(count));
}

RecordWriter& RecordWriter::Text(std::string_view text) {
  return text.empty() ? Byte(0) : Byte(3).Int(static_cast<std::int32_t>(text.size() + 1)).Raw(text).Byte(0);
}

RecordWriter& RecordWriter::Type(std::string_view class_name) {
  if (!part_) throw std::logic_error("only the records of a part can name classes");
  return Short(part_->ClassNumber(class_name));
}

void RecordWriter::AppendTo(Bytes& out, std::int32_t object_index) const {
  const std::uint8_t* done = bytes_.data();
  for (const PendingRef& ref : refs_) {
    out.insert(out.end(), done, bytes_.data() + ref.offset);
    done = bytes_.data() + ref.offset;

    const std::int32_t relative = ref.object->index() - object_index + kRelativeBias;
    RecordWriter value(coding_);
    packed() && IsSmall(relative) ? value.Int(relative) : value.AbsoluteRef(ref.object->index());
    value.AppendTo(out, object_index);
  }
  out.insert(out.end(), done, bytes_.data() + bytes_.size());
}

Bytes RecordWriter::bytes(std::int32_t object_index) const {
  Bytes out;
  AppendTo(out, object_index);
  return out;
}

}  // namespace ostrel::test
