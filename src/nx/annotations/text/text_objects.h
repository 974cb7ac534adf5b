// The objects that hold the characters of an annotation.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// The byte with which older parts end a text.
inline constexpr char kUgEndOfText = 3;

// The lines of a text object; nothing for an object of another kind.
std::optional<std::vector<std::string>> ReadUgTextObjectLines(int32_t object);

// The note that shows the text of a symbol; 0 when there is none.
int32_t GetUgMainTextRef(int32_t object);

}  // namespace ostrel
