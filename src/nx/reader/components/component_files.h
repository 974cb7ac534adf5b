// Finding the files of components that are no longer where their assembly says.
#pragma once

#include <optional>

#include "nx/reader/components/component.h"

namespace ostrel {

// The file of a name that does not exist: the product reference itself, or else the file in those sub-folders of the
// name's folder in which the reference ends, the shortest first. Nothing when the name exists, or none is found.
std::optional<Zel_String> FindFileBySubfolders(const Zel_String& name, const Zel_String& product_reference);

}  // namespace ostrel
