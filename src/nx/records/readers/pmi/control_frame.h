// Where a feature control frame (FCF) keeps its compartments in the record's `refs`. A slot that is not used holds -1.

#pragma once

#include <cstddef>

namespace ostrel::frame_slot {

inline constexpr size_t kCount = 100;

// Four objects from slot 0 on and one behind them belong to the frame as a whole.
inline constexpr size_t kLastOfFrame = 4;

// The first slot of a row.
constexpr size_t Row(size_t row) { return 20 + 20 * row; }

// Counted from there.
inline constexpr size_t kValues = 0;     // four objects: two pairs, each with the part's unit first
inline constexpr size_t kSymbols = 4;    // five symbol objects
inline constexpr size_t kDecimals = 18;  // a decimals code, not an object
inline constexpr size_t kDatums = 19;    // the datum reference frame

}  // namespace ostrel::frame_slot
