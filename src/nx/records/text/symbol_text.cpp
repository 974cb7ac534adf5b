#include "nx/records/text/symbol_text.h"

#include <iterator>

#include "nx/records/read_object.h"

namespace ostrel {
namespace {

// By symbol number. Cylindricity comes before circularity here, unlike in the codes.
constexpr std::string_view kSymbolCodes[] = {
    "",      "",      "<&1>",  "<&2>", "<&4>", "<&3>", "<&5>", "<&6>", "<&7>", "<&8>", "<&9>", "<&10>", "<&11>",
    "<&12>", "<&13>", "<&15>", "<M>",  "<E>",  "<S>",  "<P>",  "<&S>", "<&F>", "<&T>", "<O>",  "<O>"};

}  // namespace

std::string_view ComposeUgSymbolText(int32_t symbol_object) {
  const auto number = static_cast<uint32_t>(ReadUgObject(symbol_object).linkedRef);
  return number < std::size(kSymbolCodes) ? kSymbolCodes[number] : std::string_view();
}

}  // namespace ostrel
