// The C library opens wide names itself, given a wide mode.
#include <array>

#include "formats/stored/uncompressor.h"

namespace ostrel {

std::FILE* OpenWideFile(const wchar_t* path, const char* mode) {
  std::array<wchar_t, 4> wide_mode{};
  for (std::size_t i = 0; mode[i] != 0 && i + 1 < wide_mode.size(); ++i) wide_mode[i] = static_cast<wchar_t>(mode[i]);
  return _wfopen(path, wide_mode.data());
}

}  // namespace ostrel
