// The configuration. The input is its file, and a part is converted with it, so that its values reach their users.
#include <cstddef>
#include <cstdint>

#include "part_input.h"
#include "sample_part.h"

namespace ostrel::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Bytes part = BuildSamplePart({47});
  ConvertAndCheck(part, ByteView(std::span(data, size)).text());
  return 0;
}

}  // namespace ostrel::fuzz
