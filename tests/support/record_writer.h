// Writes the values of an object record in any of a part's codings: the counterpart of `RecordCursor`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "util/byte_view.h"

namespace ostrel::test {

class PartBuilder;
class PartObject;

using PartObjects = std::vector<std::reference_wrapper<const PartObject>>;

struct PartCoding {
  bool packed = false;
  ByteOrder order = ByteOrder::Little;
};

class RecordWriter {
 public:
  // A writer of loose bytes, which can name neither objects nor classes.
  explicit RecordWriter(PartCoding coding) : coding_(coding) {}
  explicit RecordWriter(PartBuilder& part);

  bool packed() const { return coding_.packed; }

  // The same in both codings.
  RecordWriter& Byte(std::uint8_t value);
  RecordWriter& Raw(const Bytes& bytes);
  RecordWriter& Raw(std::string_view text) { return Raw(ByteView(text).Copy()); }
  RecordWriter& Zeros(std::size_t count) { return Raw(Bytes(count)); }
  RecordWriter& Fixed16(std::int32_t value);
  RecordWriter& Fixed32(std::int32_t value);
  RecordWriter& Float(double value);

  // In the part's coding. Where it can, each chooses a packed form that all the codings of its width share.
  RecordWriter& Short(std::int32_t value);
  RecordWriter& Int(std::int32_t value);
  RecordWriter& Uint(std::uint32_t value);
  RecordWriter& SignedInt(std::int32_t value);
  RecordWriter& Double(double value);

  RecordWriter& Shorts(const std::vector<std::int32_t>& values);
  RecordWriter& Ints(const std::vector<std::int32_t>& values);
  RecordWriter& SignedInts(const std::vector<std::int32_t>& values);
  RecordWriter& Doubles(const std::vector<double>& values);
  RecordWriter& Point(double x, double y, double z = 0.0) { return Double(x).Double(y).Double(z); }

  // The index of an object, which is settled when the part is built. Packed, a near one takes the relative form.
  RecordWriter& Ref(const PartObject& object);
  RecordWriter& Refs(const PartObjects& objects);
  RecordWriter& NoRef() { return Int(-1); }
  // An index given as a number, never in the relative form.
  RecordWriter& AbsoluteRef(std::int32_t index);

  // A flag byte and, unless the count is 0, the count: the head of a list.
  RecordWriter& Count(std::size_t count);
  // A flag byte and, unless the text is empty, its length and bytes with a closing zero.
  RecordWriter& Text(std::string_view text);
  // The number of a class, as a short: the head of a structured item or a sub-object.
  RecordWriter& Type(std::string_view class_name);

  // What has been written, for a record of the given object.
  void AppendTo(Bytes& out, std::int32_t object_index) const;
  Bytes bytes(std::int32_t object_index = 0) const;

 private:
  struct PendingRef {
    std::size_t offset = 0;
    const PartObject* object = nullptr;
  };

  // A lead byte and the `count` low bytes of the value.
  RecordWriter& Packed(int lead, std::uint64_t value, int count);

  PartCoding coding_;
  PartBuilder* part_ = nullptr;
  Bytes bytes_;
  std::vector<PendingRef> refs_;
};

}  // namespace ostrel::test
