// Parts from before the DWG object keep their one sheet as a layout: a view with an at sign in its name, whose owner
// lists the other views and their positions.
#pragma once

#include "nx/partfile/part_context.h"

namespace ostrel {

// Finds that view and notes where the others lie; the views up to it are also entered in the lists of the bodies that
// they show or hide. For a part without a DWG object only: a sheet that lacks the view produces nothing.
void PrepareUgViewTables(UgPartContext& part);

}  // namespace ostrel
