// The compartments of a feature control frame (FCF) as one line of drafting text, and the width of such a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct UgObjectRecord;

// Such as "<&70><+><&10><+><O> 0.1<M><+>A<+>B<+><&90>".
std::string ComposeUgFrameText(const UgObjectRecord& frame);
// The two rows share their characteristic symbol.
std::string ComposeUgTwoRowFrameText(const UgObjectRecord& frame);

// The letter of each datum, with its modifiers, of the reference frames from this slot of `refs` on.
std::vector<std::string> CollectUgReferenceTexts(const UgObjectRecord& frame, size_t first_slot);

// Counts cells of equal width: one for a character or a divider, two or three for a symbol. Of two rows the wider
// counts.
double EstimateUgFrameTextWidth(std::string_view text, double character_width);

}  // namespace ostrel
