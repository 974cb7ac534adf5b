/*
 * Keeps one counter per letter on the current part, so that pairs are followed from text to text
 * until the counters are reset.
 */
#include "nx/records/text/code_pairs.h"

#include <cstddef>

#include "nx/partfile/part_context.h"
#include "nx/records/text/text_segments.h"
#include "util/substrings.h"
#include "util/text.h"

namespace ostrel {

void ResetUgCodePairs() { CurrentPart().pairCounters = {}; }

int32_t& UgCodePairCounter(char letter) { return CurrentPart().pairCounters.at(static_cast<size_t>(letter - 'A')); }

bool IsUgPairedCodeLetter(char letter) { return !Contains("OJEPMSTRVQB", letter); }

bool TrackUgCodePair(std::string_view code) {
  const char letter = code.size() > 1 ? ToUpper(code[1]) : '\0';
  if (!IsLetter(letter) || !IsUgPairedCodeLetter(letter)) return false;
  int32_t& counter = UgCodePairCounter(letter);
  const bool follows = counter > 0;
  // Only a bare "<I>" counts down: "<I20>" gives 1 and "<I>" returns it to 0. Other codes count
  // up, closing ones too.
  counter += follows && StartsWithNoCase(code, "<I>") ? -1 : 1;
  return follows;
}

void ApplyUgOpenUnderline(UgTextSegment& segment) {
  if (GetUgUnderlineCount() == 1) segment.underline = true;
}

}  // namespace ostrel
