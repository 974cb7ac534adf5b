// A whole conversion. The first byte of the input chooses the settings, and the rest is the part file; the seeds are
// bare parts, so that mutations reach the records.
#include <cstddef>
#include <cstdint>

#include "part_input.h"

namespace ostrel::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ConvertAndCheck(std::span(data + 1, size - 1), ConversionSettings(data[0]));
  return 0;
}

}  // namespace ostrel::fuzz
