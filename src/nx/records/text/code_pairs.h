// Most letter codes of a text come in pairs that open and close a style. The part counts them across texts, so that a
// style can run on from one line to the next: a count is odd while its code is open.

#pragma once

#include <cstdint>
#include <string_view>

namespace ostrel {

struct UgTextSegment;

void ResetUgCodePairs();

// The counter of a letter from 'A' to 'Z'.
int32_t& UgCodePairCounter(char letter);

inline int32_t GetUgUnderlineCount() { return UgCodePairCounter('U'); }

bool IsUgPairedCodeLetter(char letter);

// Counts a whole code, brackets included. True when it follows an earlier code of its letter.
bool TrackUgCodePair(std::string_view code);

// Underlines the segment while the first underline since the reset is open.
void ApplyUgOpenUnderline(UgTextSegment& segment);

}  // namespace ostrel
