// A record names a colour by the part's own number for it, negated: the colour's id. Converters want its index in the
// colour table that all parts share.

#pragma once

#include <cstdint>

namespace ostrel {

struct UgObjectRecord;

// The id of a colour number from the file, whatever its value.
constexpr int32_t UgColourId(int32_t stored_number) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(stored_number));
}

// The index for a negative id, which is that of black when the part has no such colour. Other values are indices
// already and pass unchanged.
[[nodiscard]] int32_t ResolveUgColourId(int32_t colour);

void ResolveUgRecordColours(UgObjectRecord& record);

}  // namespace ostrel
