// The stored forms of bit arrays, knots and ranges.
#include "toolkit/stream_arrays.h"

namespace ostrel {

// Each function serves reading and writing alike, so the order of its Transfer calls is the stored
// layout.
void TransferBits(Zel_Stream& stream, Zel_BitArray& bits, std::size_t expected_count) {
  if (stream.TransferCount(expected_count, 1) != expected_count) stream.Fail();
  bits.Resize(expected_count);
  for (std::size_t i = 0; i < expected_count; ++i) {
    bool bit = bits.Test(i);
    stream.Transfer(bit);
    bits.Set(i, bit);
  }
}

void TransferKnots(Zel_Stream& stream, bspline::DistinctKnots& knots) {
  // When reading, TransferSize has sized only the values, so the multiplicities must get the same
  // length before they are indexed.
  knots.multiplicities.resize(knots.values.size());
  for (std::size_t i = 0; i < knots.values.size(); ++i) {
    stream.Transfer(knots.values[i]);
    stream.Transfer(knots.multiplicities[i]);
  }
}

void TransferRange(Zel_Stream& stream, ParameterRange& range) {
  stream.Transfer(range.start);
  stream.Transfer(range.end);
}

}  // namespace ostrel
