// The names of the reference sets and groups that an entity belongs to.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/header.h"
#include "util/zel_object.h"

namespace ostrel {

class Zel_Info;

// "45_PARTIAL" for the set 45 of the current part that is named PARTIAL. Nothing for an id that is no set, except in a
// part older than V15, whose one set is named after its configuration.
std::optional<std::string> MakeUgGroupName(std::int32_t id);

// The names of the ids that are attached to the header.
std::vector<std::string> FillUgComponentNames(const st_header& header);

// The same for the ids that a dictionary holds under "0", "1" and so on, but without the set of an old part.
std::vector<std::string> FillUgComponentNamesFromInfo(const Zel_SmartPtr<Zel_Info>& info);

// The bare name of a set. Nothing for an id that is no set.
std::optional<std::string> GetUgGroupName(std::int32_t id);

// The bare names of the sets that hold an object; an empty one for an id that is no set.
std::vector<std::string> GetUgObjectGroupNames(std::int32_t object);

// Whether one of the names, with or without its number, is that of the reference set. No set, "None" and "Entire Part"
// hold everything, and "Empty" nothing.
bool IsInUgReferenceSet(std::string_view reference_set, std::span<const std::string> names);

// The same for an entity. One that belongs to a view of a drawing first is in no set.
bool SelectUgReferenceSet(std::string_view reference_set, const st_header& header);

}  // namespace ostrel
