// Turns a dimension into a plain symbol, for where it is to be drawn as loose geometry.

#pragma once

#include "records/annotations.h"

namespace ostrel {

// The symbol shares the dimension's text, terminators and curves. A composite text becomes the text of a new symbol, a
// symbol is returned itself, and for any other kind the select becomes the one element of a new symbol. Empty when
// there is no select or it holds nothing.
Ref<st_symbol> st_dimension_to_symbol(const Ref<st_tagged_select>& select);

}  // namespace ostrel
