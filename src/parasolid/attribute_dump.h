// A walk over the attributes of a kernel entity, which can write them as tagged text and picks two things out of them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "kernel/pk/types.h"

namespace ostrel {

// The marker becomes 86 or 96 at a string that holds "Type86" or "Type96". Without a stream that ends the walk, and so
// does a marker that is set from the start. With one, every attribute is written and clears the marker first.
//
// `collected`, where it is given, takes the single values of "SolidEdge/MNKR_ATTR_CID". For a body it ends up with
// those of its faces alone, which are then written too.
void DumpPkAttributes(std::FILE* stream, PK_ENTITY_t tag, int& marker, std::vector<std::int32_t>* collected = nullptr);

}  // namespace ostrel
