// The layouts of keyed fields, written in a small notation. A layout is a list of steps, separated by blanks:
//
//   n     the element count; the steps behind it are repeated for each element
//   +4    four bytes that are stepped over
//   d     a double                      s   a text behind its length
//   u     an unsigned integer           t   a text behind a length in the short reference coding
//   r     a short reference             q   a long reference
//   R     a short reference that is never relative
//   v     any packed integer, only ever stepped over
//   6d    six of them
//   (3u)  three that are stepped over
//
// Fixed-width, every integer takes 32 bits. The values that are kept go into one entry for each kind, in the order in
// which the kinds first occur.
#pragma once

#include <optional>
#include <string_view>

#include "nx/partfile/field_values.h"

namespace ostrel {

// Nothing for a key that the coding does not have, or whose layout the notation cannot tell.
std::optional<std::string_view> FindUgFieldLayout(UgFieldKey key, bool packed);

}  // namespace ostrel
