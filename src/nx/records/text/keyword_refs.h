// Keyword references in drafting texts. "<*KEYWORD name(scalar)>" stands for the value of the part's keyword of that
// name, in which a placeholder between angle brackets stands for the value of the scalar.

#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The text with every reference expanded, from left to right. One that is never closed stays as it is.
std::string ExpandUgKeywordRefs(std::string_view text);

}  // namespace ostrel
