// File names are bytes here, so a wide one is converted.
#include "formats/stored/uncompressor.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace ostrel {

std::FILE* OpenWideFile(const wchar_t* path, const char* mode) {
  return platform::OpenFile(platform::ToPath(path), mode).release();
}

}  // namespace ostrel
