// From one sheet of the current part to a drawing record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "records/drawing.h"

namespace ostrel {

// One step of the conversion: an object is about to be examined for a view.
struct SheetProgress {
  int64_t total = 0;  // The steps of all the part's sheets.
  std::string_view sheet_name;
  std::string_view view_name;
  int32_t view_number = 0;  // From 1.
  int32_t view_count = 0;
};

// True ends the walk over the objects of that view. The views that follow are still taken.
using SheetProgressCallback = std::function<bool(const SheetProgress&)>;

// Fills an empty drawing with the name and size of a DWG object, and with those of its views that show anything.
// Gives a measure of what was made, which is 0 exactly when the drawing got no view. With `first_entity_only` the
// conversion stops as soon as a view holds something.
size_t ConvertDrawingSheet(int32_t sheet, st_drawing& drawing, const SheetProgressCallback& progress = {},
                           bool first_entity_only = false);

}  // namespace ostrel
