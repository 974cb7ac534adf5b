// The marks that the layout of a line leaves in the headers of its pieces, for the frames that are drawn afterwards.

#pragma once

#include <cstdint>

namespace ostrel::text_mark {

// In `use`: what the piece is.
inline constexpr int32_t kPlain = 0;
inline constexpr int32_t kFramed = 1;
inline constexpr int32_t kFrameSide = 2;  // the blank that stands for an upright line of a frame
inline constexpr int32_t kRowEnd = 3;     // the same, at the end of a row that another follows
inline constexpr int32_t kSmallNumerator = 4;
inline constexpr int32_t kNumerator = 5;
inline constexpr int32_t kBeforeSlash = 6;
inline constexpr int32_t kUnderlined = 7;
inline constexpr int32_t kOverlined = 8;
inline constexpr int32_t kPaddedWord = 9;
inline constexpr int32_t kStatisticalWord = 10;
inline constexpr int32_t kUpperTolerance = 11;

// In `material_id`: the edges that a framed piece has. The first compartment of a frame of several rows is open
// between them.
inline constexpr int32_t kBothEdges = 0;
inline constexpr int32_t kNoEdge = -1;
inline constexpr int32_t kTopEdge = -2;
inline constexpr int32_t kBottomEdge = 2;

// In `hierarchy`: the piece is the last of its line.
inline constexpr int32_t kLineEnd = 1;

// In `form_flag`: the piece's line has a frame with compartments.
inline constexpr int32_t kCompartments = 2;

// `subordinate_flag` is the piece's size factor times this.
inline constexpr double kSizeUnit = 1e5;

}  // namespace ostrel::text_mark
