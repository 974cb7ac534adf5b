// The streams of a compound document as one flat input, so that mutations change their contents and not the tables of
// the container. Each stream is a mark, a line with its path, and its data.
#pragma once

#include <string>
#include <string_view>

#include "util/byte_view.h"

namespace ostrel::fuzz {

std::string FlatStream(std::string_view path, std::string_view data);

Bytes BuildDocument(std::string_view flat_streams);

}  // namespace ostrel::fuzz
