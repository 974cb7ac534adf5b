// From flat streams to a compound document.
#include "document_input.h"

#include <algorithm>
#include <cstddef>

#include "support/compound_builder.h"

namespace ostrel::fuzz {
namespace {

constexpr std::string_view kMark = "\n#stream ";
constexpr std::size_t kLongestPath = 31;  // What the name of one entry can hold.

// Takes the text up to the separator, and the separator, off the front.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator) {
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), front.size() + separator.size()));
  return front;
}

}  // namespace

std::string FlatStream(std::string_view path, std::string_view data) {
  return std::string(kMark).append(path).append("\n").append(data);
}

Bytes BuildDocument(std::string_view flat_streams) {
  test::CompoundBuilder document;
  while (!flat_streams.empty()) {
    std::string_view stream = TakeUpTo(flat_streams, kMark);
    const std::string_view path = TakeUpTo(stream, "\n");
    if (!path.empty()) document.Stream(path.substr(0, kLongestPath), stream);
  }
  return document.Build();
}

}  // namespace ostrel::fuzz
