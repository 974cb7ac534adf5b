// Most letter codes of a text come in pairs that open and close a style. The part counts them across texts, so that a
// style can run on from one line to the next: a count is odd while its code is open.

#pragma once

#include <cstdint>
#include <string_view>

#include "nx/records/text/text_segments.h"

namespace ostrel {

void ResetUgCodePairs();

// The counter of a letter from 'A' to 'Z'.
int32_t& UgCodePairCounter(char letter);

inline int32_t GetUgUnderlineCount() { return UgCodePairCounter('U'); }

bool IsUgPairedCodeLetter(char letter);

// Counts a whole code, brackets included. One that closes a slant or a size hands that value on to all the segments
// since it was set, and to `next`, which the coming text will fill.
void TrackUgCodePair(std::string_view code, UgTextSegmentList& segments, UgTextSegment& next);

// Underlines the segment while the first underline since the reset is open.
void ApplyUgOpenUnderline(UgTextSegment& segment);

}  // namespace ostrel
