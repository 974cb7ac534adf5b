// A whole conversion. The input is the part file; the seeds are bare parts, so that mutations reach the records.
#include <cstddef>
#include <cstdint>

#include "part_input.h"

namespace ostrel::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ConvertAndCheck(std::span(data, size));
  return 0;
}

}  // namespace ostrel::fuzz
