// The records of a whole assembly, from which the NX reader makes its components.
#pragma once

#include <filesystem>

#include "nx/reader/assembly/part_records.h"

namespace ostrel {

// The root part with a tree that is never null and goes down to the last level. Under READ_INTERN_ASSEMBLY that is the
// tree which the root keeps of all levels; otherwise, and when it has none, each file gives its own level. There a
// component that holds itself is left out, with a warning in the read report. Each component is looked for from the
// file of the part that holds it, as in a conversion (`LocateUgComponentFile`).
//
// The units are not set for a file that cannot be read.
UgOpenedPart ReadUgAssemblyRecords(const std::filesystem::path& path);

}  // namespace ostrel
