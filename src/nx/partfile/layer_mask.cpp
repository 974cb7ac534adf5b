// Reading layer masks in both codings.
#include "nx/partfile/layer_mask.h"

#include <algorithm>
#include <cstdint>

namespace ostrel {
namespace {

// The words are in the signed coding, but for the lead 240, which opens a full word here.
std::int32_t ReadMaskWord(RecordCursor& in) { return in.packed() && in.PeekByte() == 240 ? in.Uint() : in.SignedInt(); }

}  // namespace

UgLayerFlags ReadUgLayerMask(RecordCursor at, std::size_t byte_count) {
  const std::size_t end = at.position() + std::min(byte_count, at.remaining());
  UgLayerFlags flags{};
  std::int32_t word = 0;
  for (std::size_t layer = 0; layer < flags.size(); ++layer) {
    if (layer % 32 == 0) word = at.packed() && at.position() >= end ? -1 : ReadMaskWord(at);
    flags[layer] = word >> (layer % 32) & 1;
  }
  return flags;
}

}  // namespace ostrel
