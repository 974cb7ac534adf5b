// The unpacking of the zlib chunks in which newer SolidWorks documents keep their data.
// On Windows the two functions are also the exports of a library of their own, "zelzlib.dll".
#pragma once

#include <cstdio>

namespace ostrel {

extern "C" {

// Appends the chunks of the input, which begin `start` bytes behind its header, to the output. Gives 0; zlib's result
// for the first chunk that does not inflate; or -1 for any other failure.
int zel_uncompress_U(const wchar_t* input, const wchar_t* output, int start);
int zel_uncompress(const char* input, const char* output, int start);
}

// As fopen. Each system has its own, which needs nothing but the C library there.
std::FILE* OpenWideFile(const wchar_t* path, const char* mode);

}  // namespace ostrel
