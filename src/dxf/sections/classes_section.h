// The CLASSES section, which is the same in every file above R12.
#pragma once

#include "dxf/dxf_stream.h"

namespace ostrel {

void WriteClassesSection(DxfStream& out);

}  // namespace ostrel
