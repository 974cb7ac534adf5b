// The lines of a note are stored apart, but a style can run from one into the next. These make each line stand alone.

#pragma once

#include <span>
#include <string>

namespace ostrel {

// Carries open underlines into the following lines, closes on the last line what is left open, and tidies the frame
// and size codes. Uses the pairing counters, which the caller resets before and after.
void PrepareUgTextLines(std::span<std::string> lines);

// A text in UTF-8 stays as it is. In any other, the two-byte characters of Latin scripts become single bytes.
void ConvertUgTextCharacters(std::string& text);

}  // namespace ostrel
