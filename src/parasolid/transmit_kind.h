// What a Parasolid transmit file holds, as its own first line tells.
#pragma once

#include <filesystem>
#include <optional>

#include "parasolid/ug_session.h"
#include "util/byte_view.h"

namespace ostrel {

// `Partition` or `Deltas`; nothing for bodies, and for a file that is no transmit file.
std::optional<UgSectionType> GetUgTransmitKind(ByteView transmit_data);
std::optional<UgSectionType> ReadUgTransmitKind(const std::filesystem::path& path);

}  // namespace ostrel
