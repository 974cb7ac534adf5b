// The index test of the toolkit's accessors.
#pragma once

#include <cstddef>

#include "util/zel_exception.h"

namespace ostrel {

constexpr bool IsIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

// Each accessor throws "Out Of Range" with a fixed source name and line, by which a report of it is recognised.
struct IndexCheck {
  const char* source;
  int line;

  std::size_t operator()(int index, std::size_t count) const {
    if (!IsIndex(index, count)) throw Zel_Exception(source, line, "Out Of Range");
    return static_cast<std::size_t>(index);
  }
};

}  // namespace ostrel
