// The two codings of the values in a transmit stream: binary and text. Both have the same members, so that one reader
// serves them. Once the data has run out or made no sense, `failed` holds and the values are zero.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/transmit/layout.h"
#include "util/byte_view.h"

namespace ostrel::kernel {

class BinaryCoding {
 public:
  BinaryCoding(ByteView data, ByteOrder order) : in_(data, order) {}

  bool failed() const { return in_.failed(); }
  // Whether that many values could still follow.
  bool CanHold(std::int64_t count) const { return in_.CanHold(count); }
  char PeekCharacter() const { return static_cast<char>(in_.Peek<std::uint8_t>()); }

  std::int32_t Byte() { return in_.U8(); }
  std::int32_t Character() { return in_.U8(); }
  std::int32_t Logical() { return in_.U8(); }
  std::int32_t Short() { return in_.I16(); }
  std::int32_t Utf16() { return in_.U16(); }
  std::int32_t Integer() { return in_.I32(); }

  // A node index is stored plus 1; one that does not fit a short is stored as a negated remainder and a quotient.
  std::int32_t Pointer() {
    const std::int32_t low = in_.I16();
    return low >= 0 ? low - 1 : kPointerBase * in_.I16() - low - 1;
  }

  void Reals(FieldType, std::span<double> values) {
    for (double& value : values) value = in_.F64();
  }

 private:
  static constexpr std::int32_t kPointerBase = 32767;

  ByteCursor in_;
};

class TextCoding {
 public:
  // The text is what `JoinTextLines` gave, and outlives the coding.
  explicit TextCoding(std::string_view text) : in_(ByteView(text)) {}

  bool failed() const { return in_.failed(); }
  bool CanHold(std::int64_t count) const { return in_.CanHold(count); }
  char PeekCharacter() const { return static_cast<char>(in_.Peek<std::uint8_t>()); }

  std::int32_t Byte() { return Integer(); }
  std::int32_t Character() { return in_.U8(); }
  std::int32_t Logical();
  std::int32_t Short() { return Integer(); }
  std::int32_t Utf16() { return Integer(); }
  std::int32_t Integer();
  std::int32_t Pointer() { return Integer(); }
  void Reals(FieldType type, std::span<double> values);

 private:
  bool TakeNullMark();
  template <typename ReadNumber>
  auto Number(ReadNumber read);

  ByteCursor in_;
};

// A text stream as one run of characters: lines break anywhere, even inside a number, and strings hold escapes.
std::string JoinTextLines(std::string_view lines);

}  // namespace ostrel::kernel
