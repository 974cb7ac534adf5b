// The walk over a part and, depth first, the components that it holds.
#pragma once

#include <filesystem>

#include "converter/drawing_files.h"
#include "ostrel/ostrel.h"

namespace ostrel {

// Adds a file for each sheet that shows something: first those of the part, then those of each component file, once
// however often it occurs. A part without any gives one empty drawing. A component that is missing or cannot be read
// is a line in the read report; for the part itself that is a failure.
OstrelResult WalkParts(const std::filesystem::path& part, DrawingFiles& files);

}  // namespace ostrel
