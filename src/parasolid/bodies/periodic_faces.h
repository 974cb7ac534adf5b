// Records and toolkit faces want one outer loop, on a surface that does not close inside the face. These cut the faces
// of a body that go round their surface. Where a cut might do harm it is first tried on a twin of the body.
#pragma once

#include "kernel/pk/types.h"

namespace ostrel {

// Without `second_cuts` a face is only opened along a seam, and not halved.
void SplitPeriodicFacesFull(PK_ENTITY_t body, bool second_cuts = true);

// The same with stricter trials, which leave more faces whole.
void SplitPeriodicFacesDefault(PK_ENTITY_t body, bool second_cuts = true);

}  // namespace ostrel
