// A record cannot name an object of another class block. It names an "extra object" of its own block, numbered on
// from the block's last object, and a list behind the block's records gives the identifier that each stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "nx/partfile/part_context.h"

namespace ostrel {

// Where that list starts; nothing when the block has none.
std::optional<size_t> FindUgTrailingGroups(const UgPartContext& part, const UgClassTable& table);

UgExtraObjects ReadUgExtraObjects(const UgPartContext& part, const UgClassTable& table);

// Reads the lists of the three blocks that have one into the context.
void ReadUgExtraObjectLists(UgPartContext& part);

const UgExtraObjects& GetUgExtraObjects(const UgPartContext& part, UgClassBlock block);

// The identifier that an extra object of the main, the model or the occurrence block stands for.
std::optional<int32_t> FindUgExtraObject(const UgPartContext& part, UgClassBlock block, int32_t extra_object);

}  // namespace ostrel
