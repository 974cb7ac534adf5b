// A mutator for data that is full of offsets and counts. An inserted byte spoils all that follows it, so most changes
// keep the size; and blind changes seldom make a number huge or tiny, so some changes aim at numbers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <span>

#include "util/byte_view.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace ostrel::fuzz {
namespace {

using Random = std::minstd_rand;
using Limits = std::numeric_limits<double>;

void MutateWindow(std::span<std::uint8_t> data, Random& random) {
  constexpr std::size_t kWindowSize = 16;
  const std::span<std::uint8_t> rest = data.subspan(random() % data.size());
  const std::size_t size = std::min(rest.size(), kWindowSize);
  LLVMFuzzerMutate(rest.data(), size, size);
}

bool LooksLikeMeasure(double value) { return std::abs(value) > 1e-5 && std::abs(value) < 1e5; }

double Distorted(double value, Random& random) {
  const double choices[] = {0,     -value, value * 1e3, value * 1e9,   value * 1e-9,       1e18,
                            1e150, 1e-300, 1,           Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
  return choices[random() % std::size(choices)];
}

// Changes the first double behind a random place.
void MutateNumber(std::span<std::uint8_t> data, Random& random) {
  const ByteView view{std::span<const std::uint8_t>(data)};
  const ByteOrder order = random() % 2 == 0 ? ByteOrder::Little : ByteOrder::Big;
  for (auto at = static_cast<std::int64_t>(random() % data.size()); view.Holds(at, sizeof(double)); ++at) {
    const double value = view.Read<double>(at, order);
    if (!LooksLikeMeasure(value)) continue;
    Bytes bytes;
    AppendNumber<double>(bytes, Distorted(value, random), order);
    std::ranges::copy(bytes, data.begin() + at);
    return;
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  constexpr std::size_t kBytesPerChange = 4096;
  Random random(seed);
  if (size == 0 || size > max_size || random() % 16 == 0) return LLVMFuzzerMutate(data, size, max_size);
  // A large input is slow to run, and much of it is never read.
  for (std::size_t changes = 1 + random() % (1 + size / kBytesPerChange); changes > 0; --changes) {
    (random() % 3 == 0 ? MutateNumber : MutateWindow)({data, size}, random);
  }
  return size;
}

}  // namespace ostrel::fuzz
