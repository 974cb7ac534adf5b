// A note is laid out in the plane of its own matrix, and then brought into the view that shows it.
#pragma once

#include <cstdint>

#include "nx/records/views/view_tables.h"
#include "records/record.h"

namespace ostrel {

// A composite text or a symbol; null when nothing of it lies in the current view. In the first view of a sheet, a note
// that is seen from behind comes in a replica.
Ref<st_record> ConvertNoteInView(int32_t note, bool is_first_view);

// Whether the plane of the matrix is seen from behind.
bool IsUgViewMatrixReversed(const UgMatrix& matrix);

}  // namespace ostrel
