// Newer releases qualify their class names (UGS::Annot::HorizontalDimension). Every reader compares against the flat
// legacy names (DIM_HORIZ), into which these operations rewrite them.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

struct UgClassTable;

// The legacy name of a class that was renamed; any other name as it is.
std::string_view MapClassName(std::string_view name);

std::string NormaliseClassName(std::string_view stored);
void NormaliseClassNames(UgClassTable& table);

}  // namespace ostrel
