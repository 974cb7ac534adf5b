// The OBJECTS section of the files above R12: the dictionaries that AutoCAD insists on.
#pragma once

#include <cstdint>
#include <optional>

#include "dxf/dxf_stream.h"

namespace ostrel {

// Ends the ENTITIES section and writes the OBJECTS section, which it leaves open. A host may hand in further objects as
// "imagedef.txt" in the temporary folder; that file is copied in as it stands, and deleted. The plot style that the
// layers of an R2000 file name is written with the handle given.
void WriteObjectsSection(DxfStream& out, std::optional<std::int64_t> plot_style);

}  // namespace ostrel
