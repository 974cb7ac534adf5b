// Layer masks: one bit for each layer, in nine 32-bit words.
#pragma once

#include <cstddef>

#include "nx/partfile/record_cursor.h"
#include "parasolid/ug_session.h"

namespace ostrel {

// The mask at the cursor. Packed words are taken from the next `byte_count` bytes; those beyond have every bit set.
UgLayerFlags ReadUgLayerMask(RecordCursor at, std::size_t byte_count);

}  // namespace ostrel
