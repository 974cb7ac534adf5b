// The names of the reference sets and groups that an entity belongs to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/header.h"

namespace ostrel {

// "45_PARTIAL" for the set 45 of the current part that is named PARTIAL. Nothing for an id that is no set, except in a
// part older than V15, whose one set is named after its configuration.
std::optional<std::string> MakeUgGroupName(std::int32_t id);

// The names of the ids that are attached to the header.
std::vector<std::string> FillUgComponentNames(const st_header& header);

}  // namespace ostrel
