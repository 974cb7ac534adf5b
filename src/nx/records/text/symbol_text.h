// Control frames and tolerance dimensions name their special characters by symbol objects.

#pragma once

#include <cstdint>
#include <string_view>

namespace ostrel {

// The text control code that draws the symbol of a SYMBOL_master object, such as "<&10>"; empty when it has none.
std::string_view ComposeUgSymbolText(int32_t symbol_object);

}  // namespace ostrel
