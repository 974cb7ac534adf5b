// The checked view through which all bytes from outside are read, and a cursor over it.
// Neither ever touches memory outside the view: a read that does not fit gives zero or nothing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ostrel {

using Bytes = std::vector<std::uint8_t>;

enum class ByteOrder { Little, Big };

// The bytes of a number as they are stored in the given order, or the reverse: the exchange is its own inverse.
template <typename T>
T InByteOrder(T value, ByteOrder order) {
  static_assert(std::is_arithmetic_v<T> && std::endian::native == std::endian::little);
  if (order == ByteOrder::Little) return value;
  if constexpr (sizeof(T) == 2) return std::bit_cast<T>(__builtin_bswap16(std::bit_cast<std::uint16_t>(value)));
  if constexpr (sizeof(T) == 4) return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<std::uint32_t>(value)));
  if constexpr (sizeof(T) == 8) return std::bit_cast<T>(__builtin_bswap64(std::bit_cast<std::uint64_t>(value)));
  return value;
}

// Appends a number of the stated width: AppendNumber<std::uint16_t>(bytes, 7).
template <typename T>
void AppendNumber(Bytes& bytes, std::type_identity_t<T> value, ByteOrder order = ByteOrder::Little) {
  const auto stored = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(InByteOrder(value, order));
  for (const std::uint8_t byte : stored) bytes.push_back(byte);
}

// Bytes that someone else owns. Offsets and counts are signed and 64 bits wide on every platform, so that a value
// from a file, or the sum or product of two 32-bit values, can be passed as it is.
class ByteView {
 public:
  ByteView() = default;
  ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  ByteView(const Bytes& bytes) : bytes_(bytes) {}
  explicit ByteView(std::string_view text) : bytes_(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) {}

  std::int64_t size() const { return static_cast<std::int64_t>(bytes_.size()); }
  bool empty() const { return bytes_.empty(); }
  std::span<const std::uint8_t> span() const { return bytes_; }
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
  Bytes Copy() const { return {bytes_.begin(), bytes_.end()}; }

  // Whether `count` bytes from `offset` on lie inside the view.
  bool Holds(std::int64_t offset, std::int64_t count) const {
    return offset >= 0 && count >= 0 && offset <= size() && count <= size() - offset;
  }

  // As many of the `count` bytes from `offset` on as exist.
  ByteView Slice(std::int64_t offset, std::int64_t count) const {
    if (count < 0 || !Holds(offset, 0)) return {};
    return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(std::min(count, size() - offset)));
  }
  ByteView From(std::int64_t offset) const { return Slice(offset, size()); }

  // The number at `offset`; 0 when it does not lie wholly inside.
  template <typename T>
  T Read(std::int64_t offset, ByteOrder order = ByteOrder::Little) const {
    T value{};
    if (Holds(offset, sizeof value)) std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return InByteOrder(value, order);
  }
  std::uint8_t operator[](std::int64_t offset) const { return Read<std::uint8_t>(offset); }

  bool HasAt(std::int64_t offset, std::string_view mark) const { return From(offset).text().starts_with(mark); }

  // The offset of the first `mark` at or after `from`.
  std::optional<std::int64_t> Find(std::string_view mark, std::int64_t from = 0) const {
    const std::size_t found = From(from).text().find(mark);
    if (found == std::string_view::npos) return std::nullopt;
    return from + static_cast<std::int64_t>(found);
  }

  // The text before the first zero byte, or all of it.
  std::string_view TextBeforeZero() const { return text().substr(0, text().find('\0')); }

 private:
  std::span<const std::uint8_t> bytes_;
};

// Reads a view from front to back. A step that would leave the view stops at its end, gives zero and marks the cursor
// as failed for good, so that a reader can take a whole layout and ask once.
class ByteCursor {
 public:
  ByteCursor() = default;
  explicit ByteCursor(ByteView view, ByteOrder order = ByteOrder::Little) : view_(view), order_(order) {}

  ByteView view() const { return view_; }
  ByteOrder order() const { return order_; }
  std::int64_t position() const { return position_; }
  std::int64_t remaining() const { return view_.size() - position_; }
  bool at_end() const { return remaining() == 0; }
  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }

  // Whether `count` items of at least `item_size` bytes each can still follow. Ask before allocating for them.
  bool CanHold(std::int64_t count, std::int64_t item_size = 1) const {
    return count >= 0 && count <= remaining() / std::max<std::int64_t>(item_size, 1);
  }

  bool Seek(std::int64_t position) {
    if (!view_.Holds(position, 0)) return RunOut();
    position_ = position;
    return true;
  }

  // A negative count steps back.
  bool Skip(std::int64_t count) { return count > remaining() ? RunOut() : Seek(position_ + count); }

  // The next `count` bytes; none when there are fewer.
  ByteView Take(std::int64_t count) {
    const std::int64_t start = position_;
    if (count < 0) Fail();
    return Skip(std::max<std::int64_t>(count, 0)) ? view_.Slice(start, count) : ByteView();
  }

  template <typename T>
  T Peek() const {
    return view_.Read<T>(position_, order_);
  }

  template <typename T>
  T Read() {
    const T value = Peek<T>();
    Skip(sizeof value);
    return value;
  }

  std::uint8_t U8() { return Read<std::uint8_t>(); }
  std::int16_t I16() { return Read<std::int16_t>(); }
  std::uint16_t U16() { return Read<std::uint16_t>(); }
  std::int32_t I32() { return Read<std::int32_t>(); }
  std::uint32_t U32() { return Read<std::uint32_t>(); }
  double F64() { return Read<double>(); }

 private:
  bool RunOut() {
    position_ = view_.size();
    failed_ = true;
    return false;
  }

  ByteView view_;
  ByteOrder order_ = ByteOrder::Little;
  std::int64_t position_ = 0;
  bool failed_ = false;
};

}  // namespace ostrel
