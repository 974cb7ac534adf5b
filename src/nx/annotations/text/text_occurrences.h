// Lays out one line of drafting text. A pen walks along its segments, and each that shows something becomes a text
// occurrence with its own size, slant and font, and with the marks of text_marks.h.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "nx/records/text_run.h"
#include "records/annotations.h"

namespace ostrel {

struct UgLinePlacement {
  Zel_Point3D start;
  double height = 0.0;
  double angle = 0.0;
  double fit = 1.0;    // what stretches the characters to the width of their run
  int32_t number = 0;  // of the line; each occurrence keeps it as its info value
};

struct UgLineExtent {
  std::optional<Zel_Point3D> end;  // of the piece that reaches farthest in x; nothing for a line that shows nothing
  double width = 0.0;              // the sum over the pieces
  int32_t frame_rows = 0;          // the rows of frames that another row follows
};

// Appends the occurrences to `text`; without one the line is only measured. The run gives the lettering and the colour.
UgLineExtent LayoutUgTextSegments(std::string_view line, const UgTextRun& run, const UgLinePlacement& placement,
                                  st_composite_text* text);

}  // namespace ostrel
