// The stream through which toolkit objects are written to a file and read back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <type_traits>

#include "util/byte_view.h"
#include "util/geometry.h"
#include "util/zel_exception.h"

namespace ostrel {

class Zel_String;

// One Serialize operation serves both directions: Transfer writes a field, or reads into it. After the first failure
// nothing more is transferred, so an operation goes through its fields and answers Status() at the end.
class Zel_Stream {
 public:
  static constexpr int kRead = 0;
  static constexpr int kWrite = 1;
  static constexpr int kSwapBytes = 2;  // numbers are big-endian; strings never are

  // The caller opens the file in binary mode, and closes it.
  Zel_Stream(std::FILE* file, int flags) : file_(file), flags_(flags), failed_(file == nullptr) {}

  std::FILE* GetFile() const { return file_; }
  int GetFlags() const { return flags_; }
  bool IsWriting() const { return (flags_ & kWrite) != 0; }
  bool IsReading() const { return !IsWriting(); }

  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }
  int Status() const { return failed_ ? Zel_ErrorStatus::kFailed : Zel_ErrorStatus::kOk; }

  // A number in the width of its type. A read that fails leaves the field as it was.
  template <typename T>
  requires std::is_arithmetic_v<T>
  void Transfer(T& field) {
    const ByteOrder order = (flags_ & kSwapBytes) != 0 ? ByteOrder::Big : ByteOrder::Little;
    T stored = InByteOrder(field, order);
    if (TransferBytes(std::as_writable_bytes(std::span(&stored, 1)))) field = InByteOrder(stored, order);
  }

  // One byte.
  void Transfer(bool& field);

  // Three doubles.
  void Transfer(Zel_Point3D& point);

  // The number of items that follow, in 32 bits. When reading, a count that the rest of the file cannot hold at
  // `item_size` bytes each fails the stream and gives 0.
  std::size_t TransferCount(std::size_t count, std::size_t item_size);

  // Whether `count` items of at least `item_size` bytes can still be read.
  bool CanHold(std::int64_t count, std::int64_t item_size) const;

  bool TransferBytes(std::span<std::byte> bytes);

 private:
  std::FILE* file_;
  int flags_;
  bool failed_;
};

// A 16-bit count and as many UTF-16 units. Scrambling keeps the keys of a dictionary from showing as plain text.
// A longer string than the count can tell fails the stream.
void SerializeString(Zel_Stream& stream, Zel_String& text, bool scramble = false);

}  // namespace ostrel
