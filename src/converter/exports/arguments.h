// What the exports do with their arguments, and with exceptions, which must not reach a C caller.
#pragma once

#include <filesystem>

#include "platform/encoding.h"

namespace ostrel {

// Null counts as the empty path.
template <typename Char>
std::filesystem::path PathArgument(const Char* text) {
  return text ? platform::ToPath(text) : std::filesystem::path();
}

template <typename Work>
int Guarded(int on_exception, const Work& work) noexcept {
  try {
    return work();
  } catch (...) {
    return on_exception;
  }
}

}  // namespace ostrel
