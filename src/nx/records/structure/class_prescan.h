// One pass over the class blocks turns their class lists into the part's object lists.
#pragma once

#include <functional>

#include "nx/partfile/part_context.h"

namespace ostrel {

// Fills the object lists, the extra objects and the named values. A part that stores no drawing gets one made of all
// its views, and `prepare_view_tables` is called for it unless it is empty.
void PrescanUgPartObjects(UgPartContext& part, const std::function<void()>& prepare_view_tables);

}  // namespace ostrel
