// A stream is two header bytes and then bits, lowest first: literals, and copies from the last 4096 bytes written.
// This file needs no run-time library, because it is also mapped from memory.
#include "formats/stored/dcl.h"

#include <array>
#include <span>
#include <string_view>

namespace ostrel {
namespace {

// Unpacks one compressed stream, pulling its input and handing on its output through the caller's
// two functions. dcl_explode divides the caller's work memory: the first 4096 bytes are the ring
// of Window, the next 2048 the input buffer of BitReader. BitReader turns bytes into bits and bits
// into symbols; Window keeps what was written, so that copies can refer back to it, and passes it
// on when full or at the end. The code tables are built by the compiler and need no setup at run
// time. The checksum shares nothing with the unpacking.
constexpr unsigned kWindowSize = 4096, kInputSize = 2048;
static_assert(kWindowSize + kInputSize <= kDclWorkSize);

// A canonical prefix code, made from the length of each symbol's code as a hexadecimal digit.
struct PrefixCode {
  static constexpr unsigned kLongest = 13;

  // Symbols are collected by length and, within a length, by value. That is the order of canonical
  // codes, so the counts and this list are enough to decode.
  consteval explicit PrefixCode(std::string_view lengths) {
    std::size_t next = 0;
    for (unsigned length = 1; length <= kLongest; ++length) {
      for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] != "0123456789ABCD"[length]) continue;
        ++counts[length];
        symbols[next++] = static_cast<std::uint8_t>(symbol);
      }
    }
  }

  // Whether every run of bits begins with a code.
  consteval bool IsComplete() const {
    // Each code takes the share of 13-bit patterns that begin with it, and together they must take
    // all 8192. For the length code: 2048 + 3072 + 1536 + 1024 + 384 + 128 = 8192. Symbol relies
    // on this, as its loop has no limit of its own.
    unsigned taken = 0;
    for (unsigned length = 1; length <= kLongest; ++length) taken += counts[length] << (kLongest - length);
    return taken == 1u << kLongest;
  }

  std::array<unsigned, kLongest + 1> counts{};
  std::array<std::uint8_t, 256> symbols{};  // In the order of their codes.
};

constexpr PrefixCode kLiteralCode(
    "BCCCCCCCC87CC7CCCCCCCCCCCCDCCCCC4A8CACA87789767876777787788CB79B"
    "C676657886B967667B66679899B8B9C8C566656665B756556A55558788ABBCCC"
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDCCCCCCCCCCCCCCCC"
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCDCDDDCDDDCDDDDCDDDCCCDDDDDDDDDDD");
constexpr PrefixCode kLengthCode("2333444555566677");
constexpr PrefixCode kDistanceCode("2445555666666666666666777777777777777777777777778888888888888888");
static_assert(kLiteralCode.IsComplete() && kLengthCode.IsComplete() && kDistanceCode.IsComplete());

// Symbols above 7 add symbol - 7 further bits: 8 gives 10 or 11, and 15 gives 264 to 519. The
// greatest value is the end mark, so the longest real copy has 518 bytes.
constexpr std::array<unsigned, 16> kShortestCopy = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr unsigned kEndOfStream = 519;

class BitReader {
 public:
  BitReader(DclRead* read, void* context, std::span<char> buffer) : read_(read), context_(context), buffer_(buffer) {}

  bool ran_out() const { return ran_out_; }

  unsigned Bits(unsigned count) {
    for (; held_count_ < count; held_count_ += 8) held_ |= NextByte() << held_count_;
    const unsigned value = held_ & ((1u << count) - 1);
    held_ >>= count;
    held_count_ -= count;
    return value;
  }

  // Codes are stored inverted, with their highest bit first.
  unsigned Symbol(const PrefixCode& code) {
    // `rank` is the place of the bits so far among the codes of this length, and `shorter` counts
    // the symbols with shorter codes. In the length code, the stored bits 1, 0, 1 are inverted to
    // 0, 1, 0; length 2 leaves rank 0 and shorter 1, and length 3 then gives symbols[1], a copy of
    // 2 bytes.
    unsigned rank = 0, shorter = 0;
    for (unsigned length = 1;; ++length) {
      rank = 2 * rank + (Bits(1) ^ 1);
      if (rank < code.counts[length]) return code.symbols[shorter + rank];
      rank -= code.counts[length];
      shorter += code.counts[length];
    }
  }

 private:
  unsigned NextByte() {
    if (next_ == filled_ && !ran_out_) {
      unsigned wanted = kInputSize;
      filled_ = read_(buffer_.data(), &wanted, context_);
      next_ = 0;
      // This is set only when a byte beyond the end is asked for. From then on zeros are supplied,
      // so decoding still ends, but callers must check ran_out before they trust a value.
      ran_out_ = filled_ == 0;
    }
    return ran_out_ ? 0 : static_cast<unsigned char>(buffer_[next_++]);
  }

  DclRead* read_;
  void* context_;
  std::span<char> buffer_;
  unsigned next_ = 0, filled_ = 0, held_ = 0, held_count_ = 0;
  bool ran_out_ = false;
};

// The last bytes written, which go to the caller whenever the ring is full.
class Window {
 public:
  Window(DclWrite* write, void* context, std::span<char> ring) : write_(write), context_(context), ring_(ring) {}

  void Put(char byte) {
    ring_[next_++] = byte;
    if (next_ < kWindowSize) return;
    Flush();
    has_wrapped_ = true;
  }

  bool Copy(unsigned distance, unsigned length) {
    if (distance > next_ && !has_wrapped_) return false;
    // Going byte by byte lets a copy overlap its own output: distance 1 and length 5 repeat the
    // last byte five times. Flushing does not clear the ring, so a distance may reach back across
    // its start.
    for (; length > 0; --length) Put(ring_[(next_ + kWindowSize - distance) % kWindowSize]);
    return true;
  }

  void Flush() {
    if (next_ > 0) write_(ring_.data(), &next_, context_);
    next_ = 0;
  }

 private:
  DclWrite* write_;
  void* context_;
  std::span<char> ring_;
  unsigned next_ = 0;
  bool has_wrapped_ = false;
};

unsigned ReadCopyLength(BitReader& input) {
  const unsigned symbol = input.Symbol(kLengthCode);
  return kShortestCopy[symbol] + input.Bits(symbol > 7 ? symbol - 7 : 0);
}

}  // namespace

unsigned dcl_explode(DclRead* read, DclWrite* write, char* work, void* context) {
  const std::span<char> memory(work, kDclWorkSize);
  BitReader input(read, context, memory.subspan(kWindowSize, kInputSize));
  Window output(write, context, memory.first(kWindowSize));

  const unsigned literals_are_coded = input.Bits(8), distance_bits = input.Bits(8);
  if (input.ran_out()) return kDclBadData;
  if (distance_bits < 4 || distance_bits > 6) return kDclBadDictionary;
  if (literals_are_coded > 1) return kDclBadMode;

  while (!input.ran_out()) {
    if (input.Bits(1) == 0) {
      output.Put(static_cast<char>(literals_are_coded ? input.Symbol(kLiteralCode) : input.Bits(8)));
      continue;
    }
    const unsigned length = ReadCopyLength(input);
    if (length == kEndOfStream && !input.ran_out()) {
      output.Flush();
      return kDclDone;
    }
    // Copies of 2 bytes reach back at most 63 * 4 + 3 + 1 = 256 bytes; others reach 4096 with 6
    // low bits, exactly the ring. The symbol is read in a statement of its own because it precedes
    // the low bits in the stream.
    const unsigned low_bits = length == 2 ? 2 : distance_bits;
    const unsigned high = input.Symbol(kDistanceCode) << low_bits;
    if (!output.Copy(high + input.Bits(low_bits) + 1, length)) break;
  }
  // Full windows already handed on stay with the caller; the unflushed rest is dropped.
  return kDclBadData;
}

unsigned dcl_implode(DclRead*, DclWrite*, char*, void*, unsigned*, unsigned*) { return kDclRefused; }

std::uint32_t dcl_crc32(char* buffer, unsigned* size, std::uint32_t* crc) {
  constexpr std::uint32_t kPolynomial = 0xEDB88320;
  std::uint32_t value = *crc;
  for (const char byte : std::span(buffer, *size)) {
    // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits.
    value ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? kPolynomial : 0);
  }
  return value;
}

}  // namespace ostrel
