// The DISPLAY_root object holds the settings of the graphics window. Only its last value is of use: the layout shown.
#pragma once

#include <cstdint>

#include "nx/partfile/part_context.h"

namespace ostrel {

// The layout object that the part's one display root names; 0 when there is not exactly one, or it names no layout.
int32_t ReadUgDisplayRoot(const UgPartContext& part);

// The reference at the end of such a record, which is read from its start.
int32_t ReadUgDisplayRootLayout(const UgPartContext& part, RecordCursor in);

}  // namespace ostrel
