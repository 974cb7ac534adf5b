// Lays out the lines of one text run. The part stores how wide the run is but not how wide its characters are, so the
// lines are measured in cells first, and then stretched until the widest fills the run.

#pragma once

#include <span>
#include <string>

#include "nx/records/output_entities.h"
#include "nx/records/text_run.h"
#include "records/annotations.h"

namespace ostrel {

// Appends the occurrences to `text`, and what is drawn of its symbols to `symbols`; without that list those stay
// characters. Entry i of `line_spacing`, where there is one, is the distance of line i from the line before it.
void ConvertUgDraftingText(std::span<const std::string> lines, const UgTextRun& run, st_composite_text& text,
                           OutputEntityList* symbols, std::span<const double> line_spacing = {});

}  // namespace ostrel
