// Texts that NX works out when it shows them: those of title blocks, which quote attributes, and those that repeat
// the text of another annotation.

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

// Replaces each "<W...@title>" by the value of that attribute, or by nothing. `own_attributes` (title and value in
// turn) are searched first, then those of the current part, unless the title begins with a question mark.
std::string ExpandUgTextTemplate(std::string_view text, std::span<const std::string> own_attributes);

// The text that a PMTEXT object or a table cell shows. Where it does not name the object whose attributes it quotes,
// those of `default_owner` serve.
std::string ReadUgReferencedText(int32_t source, int32_t default_owner);

}  // namespace ostrel
