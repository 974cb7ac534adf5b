// How datums and datum reference frames stand in the object record.

#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrel {

// The `textValue` of a TOL_FEAT_datum. A target keeps its number in `layer`.
namespace datum_kind {
inline constexpr int32_t kFeature = 1;
inline constexpr int32_t kCommon = 2;  // made of several datums
inline constexpr int32_t kTargetLine = 3;
inline constexpr int32_t kTargetPoint = 4;
inline constexpr int32_t kTargetArea = 5;
}  // namespace datum_kind

// The `textList2` of a TOL_FEAT_drf_single: a block each for the primary, secondary and tertiary datum. A block holds
// the datum (-1 for none), up to eight further references that a -1 closes when they are fewer, and a last reference.
namespace datum_block {
inline constexpr size_t kCount = 3;
inline constexpr size_t kSize = 10;
inline constexpr size_t kMostReferences = 8;
}  // namespace datum_block

}  // namespace ostrel
