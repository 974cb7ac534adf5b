// What the fuzz targets hold every DXF text that the writer gives to: whole, and every number one that a reader can
// draw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/drawing.h"

namespace ostrel::fuzz {

// Ends the run with a finding where the promise does not hold.
void Require(bool holds, const char* fault);

// What breaks the writer's promise on numbers in a whole DXF text: a real that is not a finite number, or a weight of a
// SPLINE of 0 or below. Nothing where all hold.
std::optional<std::string_view> UndrawableNumber(std::string_view text);

// Writes the drawing as one file, with a writer of its own, and requires it whole, with no number written as 0 in place
// of one that is not finite.
std::string WriteWholeDrawing(st_drawing& drawing);

}  // namespace ostrel::fuzz
