// The toolkit's wide texts as UTF-8, and as the text of an XML file.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// Half of a surrogate pair that stands alone becomes the replacement character.
std::string EncodeUtf8(std::wstring_view wide);

struct DecodedUtf8 {
  std::wstring text;
  bool nonAscii = false;
  bool complete = true;  // False: the text ends before a sequence that is cut off or is no UTF-8.
};
DecodedUtf8 DecodeUtf8(std::string_view bytes);

void ReplaceCharByText(char character, std::string_view text, std::string& changed);

// Replaces the ampersand, the angle brackets and the apostrophe by their entities.
void EscapeXml(std::string& text);

}  // namespace ostrel
