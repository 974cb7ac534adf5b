// The bodies of a part that the reader leaves to the driver, which is so for parts older than V13 only.
#pragma once

#include <cstddef>

#include "nx/reader/assembly/part_records.h"

namespace ostrel {

// Hands the sections of the current part that the configuration asks for to the kernel, one at a time, and places
// their bodies. A section that cannot be received is passed over. False when the run was asked to stop.
bool ReceiveEmbeddedSections(std::size_t count, UgPartRecord& record);

}  // namespace ostrel
