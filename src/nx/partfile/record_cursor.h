// The cursor through which every object record is read. It knows the part's coding and byte order, so that a reader
// states a record's layout once for all four forms:
//
//   line.start = in.Point();
//   line.end = in.Point();
//
// Nothing is read outside the part: a read past its end gives zero and marks the cursor as failed. The end of the
// record is only there to be asked for, since some layouts run past it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "nx/partfile/value_coding.h"

namespace ostrel {

class RecordCursor {
 public:
  // `object_index` is the object that holds the record; references stored in one byte are relative to it.
  RecordCursor(const PartImage& image, std::size_t start, std::size_t end, std::int32_t object_index = 0)
      : image_(image), end_(std::min(end, image.size())), object_index_(object_index) {
    Seek(start);
  }

  const PartImage& image() const { return image_; }
  bool packed() const { return image_.packed; }
  std::int32_t object_index() const { return object_index_; }
  std::size_t position() const { return position_; }
  std::size_t end() const { return end_; }
  bool AtEnd() const { return position_ >= end_; }
  // The bytes from here to the end of the part.
  std::size_t remaining() const { return image_.size() - position_; }
  bool failed() const { return failed_; }
  // The bytes that the last number took.
  std::size_t last_size() const { return last_size_; }

  // A copy that stands `offset` bytes further on, for looking without moving: `in.Peek().Int()`.
  RecordCursor Peek(std::size_t offset = 0) const {
    RecordCursor ahead = *this;
    ahead.Skip(offset);
    return ahead;
  }
  std::uint8_t PeekByte(std::size_t offset = 0) const {
    return offset < remaining() ? ReadByte(image_, position_ + offset) : 0;
  }

  void Seek(std::size_t position) {
    position_ = 0;
    Skip(position);
  }
  void Skip(std::size_t bytes) {
    if (bytes > remaining()) failed_ = true;
    position_ += std::min(bytes, remaining());
  }

  // Values that are the same in both codings.
  std::uint8_t Byte() { return Take(ReadByte(image_, position_), 1); }
  bool Flag() { return Byte() != 0; }
  std::int32_t Fixed16() { return Take(ReadFixedInt16(image_, position_), 2); }
  std::int32_t Fixed32() { return Take(ReadFixedInt32(image_, position_), 4); }
  double Float() { return Take(ReadFixedFloat(image_, position_), 4); }

  // Values in the part's coding. When fixed-width, the shorts take 16 bits without sign, the other integers 32.
  std::int32_t Short() { return Take(ReadUgShort(image_, position_), GetUgShortSize(image_, position_)); }
  std::int32_t ShortRef() { return Take(ReadUgShortRef(image_, position_), GetUgShortRefSize(image_, position_)); }
  std::int32_t Int() { return Take(ReadUgInt(image_, position_), GetUgIntSize(image_, position_)); }
  std::int32_t Uint() { return Take(ReadUgUint(image_, position_), GetUgUintSize(image_, position_)); }
  std::int32_t SignedInt() { return Take(ReadUgSignedInt(image_, position_), GetUgSignedIntSize(image_, position_)); }
  // A reference or a length, as it is stored.
  std::int32_t Ref() { return Take(ReadUgRef(image_, position_), GetUgRefSize(image_, position_)); }
  double Double() { return Take(ReadUgDouble(image_, position_), GetUgDoubleSize(image_, position_)); }

  // For layouts that pair the value of one packed coding with the length of another.
  std::int32_t Packed(PackedDecoder decode, PackedSizer size) {
    const PackedItem item = ReadPackedItem(image_, position_);
    return Take(decode(item), size(item.lead));
  }
  // 16 bits; packed, a value of the unsigned coding with the length of a short. 65535 or -1 stands for none.
  std::int32_t UnsignedShort() { return packed() ? Packed(DecodePackedUint, GetPackedShortSize) : Fixed16(); }
  // 32 bits; packed, an item of the short reference coding, as it is stored.
  std::int32_t StoredRef() { return packed() ? Packed(DecodePackedShortRef, GetPackedRefSize) : Fixed32(); }

  // The number just read, taken as a reference: one that took a single byte is relative. `in.Absolute(in.Int())`.
  std::int32_t Absolute(std::int32_t value) const {
    return last_size_ == 1 ? AbsoluteUgRef(value, object_index_) : value;
  }
  // Whether a packed null link comes next. Its lead 255 decodes to -1, and so does the lead 0, but that is a relative
  // link to the object 64 places back.
  bool AtPackedNullRef() const { return packed() && PeekByte() == kPackedNullRefLead; }
  // An object index, or -1 for none.
  std::int32_t ObjectRef() {
    const bool none = AtPackedNullRef();
    const std::int32_t value = StoredRef();
    return none ? -1 : Absolute(value);
  }

  template <std::size_t N>
  std::array<double, N> Doubles() {
    std::array<double, N> values{};
    for (double& value : values) value = Double();
    return values;
  }
  std::array<double, 3> Point() { return Doubles<3>(); }

  // Each of these steps over `count` items.
  void SkipShorts(std::size_t count = 1) { SkipItems(count, 2, GetPackedShortSize); }
  void SkipInts(std::size_t count = 1) { SkipItems(count, 4, GetPackedIntSize); }
  void SkipUints(std::size_t count = 1) { SkipItems(count, 4, GetPackedUintSize); }
  void SkipRefs(std::size_t count = 1) { SkipItems(count, 4, GetPackedRefSize); }
  void SkipDoubles(std::size_t count = 1) { SkipItems(count, 8, GetPackedDoubleSize); }
  void SkipItems(std::size_t count, std::size_t fixed_size, PackedSizer packed_size);

  // A count from the file, fit to allocate and loop by: 0, and the cursor has failed, when it is negative or when the
  // rest of the part cannot hold so many elements of at least `element_size` bytes. `in.Count(in.Int())`.
  std::size_t Count(std::int64_t stored, std::size_t element_size = 1);

  // The lists and texts check their counts in that way.
  std::vector<double> Doubles(std::int64_t count);
  std::vector<std::int32_t> Ints(std::int64_t count);
  std::vector<std::int32_t> ObjectRefs(std::int64_t count);
  // `length` bytes as they are.
  std::string RawText(std::int64_t length);
  // The same up to the first zero: the length of a stored text mostly counts a closing one.
  std::string Text(std::int64_t length);

 private:
  template <class T>
  T Take(T value, std::size_t size) {
    const bool inside = size <= remaining();
    last_size_ = inside ? size : 0;  // so that the zero is not taken for a relative reference
    Skip(size);
    return inside ? value : T{};
  }

  PartImage image_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::size_t last_size_ = 0;
  std::int32_t object_index_ = 0;
  bool failed_ = false;
};

}  // namespace ostrel
