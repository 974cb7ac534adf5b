// A small part with some of everything that a sheet can show.
#pragma once

#include "support/part_builder.h"

namespace ostrel::fuzz {

Bytes BuildSamplePart(const test::PartFormat& format);

}  // namespace ostrel::fuzz
