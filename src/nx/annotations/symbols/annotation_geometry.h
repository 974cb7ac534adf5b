// The frames of ID symbols and targets, of which NX stores only a size, and the lines of ordinate dimensions.
#pragma once

#include "records/annotations.h"

namespace ostrel {

struct UgObjectRecord;

// Appends the shape of the record's kind; any other kind adds nothing. The record's `targetPoints` are left as the
// shape used them: scaled by the view, and with the anchor on the sheet.
void AddAnnotationGeometry(st_symbol& symbol, UgObjectRecord& record);

}  // namespace ostrel
