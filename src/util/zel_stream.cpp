// The encodings of single values in an object stream.
#include "util/zel_stream.h"

#include <limits>
#include <string>

#include "platform/encoding.h"
#include "util/zel_string.h"

namespace ostrel {
namespace {

// Part of the stored format: a scrambled text comes back only when it is read with the step it was
// written with.
constexpr int kScrambleStep = 7;

// Moves unit i by (i + 1) steps, modulo 65536.
void Shift(std::u16string& units, int step) {
  // With a step of 7, units 65 and 66 become 72 and 80; a step of -7 undoes this, and 0 changes
  // nothing.
  int shift = 0;
  for (char16_t& unit : units) unit = static_cast<char16_t>(unit + (shift += step));
}

}  // namespace

// An empty span succeeds unless the stream has already failed. A short read or write fails the
// stream for good.
bool Zel_Stream::TransferBytes(std::span<std::byte> bytes) {
  if (failed_ || bytes.empty()) return !failed_;
  const std::size_t done = IsWriting() ? std::fwrite(bytes.data(), 1, bytes.size(), file_)
                                       : std::fread(bytes.data(), 1, bytes.size(), file_);
  failed_ = done != bytes.size();
  return !failed_;
}

void Zel_Stream::Transfer(bool& field) {
  std::uint8_t byte = field;
  Transfer(byte);
  field = byte != 0;
}

void Zel_Stream::Transfer(Zel_Point3D& point) {
  Transfer(point.x);
  Transfer(point.y);
  Transfer(point.z);
}

// A failed read gives 0, so a caller's loop over the items does not run.
std::size_t Zel_Stream::TransferCount(std::size_t count, std::size_t item_size) {
  auto stored = static_cast<std::uint32_t>(count);
  Transfer(stored);
  if (IsReading() && !CanHold(stored, static_cast<std::int64_t>(item_size))) Fail();
  return IsReading() && failed_ ? 0 : stored;
}

bool Zel_Stream::CanHold(std::int64_t count, std::int64_t item_size) const {
  if (failed_ || count < 0) return false;
  const auto position = std::ftell(file_);
  std::fseek(file_, 0, SEEK_END);
  const std::int64_t left = std::ftell(file_) - position;
  std::fseek(file_, position, SEEK_SET);
  // Dividing avoids the overflow that count * item_size could cause: with 100 bytes left and items
  // of 24, 4 fit and 5 do not. The lower bound of 1 prevents division by zero.
  return count <= left / std::max<std::int64_t>(item_size, 1);
}

void SerializeString(Zel_Stream& stream, Zel_String& text, bool scramble) {
  const int step = scramble ? kScrambleStep : 0;
  std::u16string units = stream.IsWriting() ? platform::ToUtf16(text.wide()) : std::u16string();
  if (units.size() > std::numeric_limits<std::uint16_t>::max()) return stream.Fail();
  Shift(units, step);

  auto count = static_cast<std::uint16_t>(units.size());
  // Goes out as raw bytes instead of through the number Transfer, which would swap them under
  // kSwapBytes.
  stream.TransferBytes(std::as_writable_bytes(std::span(&count, 1)));
  units.resize(count);
  // A count of 0 succeeds here without moving bytes, so reading still assigns the text; a failed
  // read leaves it alone.
  if (stream.TransferBytes(std::as_writable_bytes(std::span(units))) && stream.IsReading()) {
    Shift(units, -step);
    text = platform::FromUtf16(units);
  }
}

}  // namespace ostrel
