/*
 * Drops the view transform and clears the view flags; the stored boundary and placements stay.
 */
#include "nx/records/views/sheet_state.h"

#include "nx/partfile/part_context.h"

namespace ostrel {

void ResetUgDrawingState(UgPartContext& part) {
  part.sheet->view_transform.reset();
  part.view_state = 0;
  part.view_blanking_active = false;
  part.sheet_objects_pass = false;
}

}  // namespace ostrel
