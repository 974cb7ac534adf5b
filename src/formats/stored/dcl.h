// The stream format of the PKWARE Data Compression Library, in which older SolidWorks documents keep their data.
// On Windows these functions are also the exports `explode`, `implode` and `crc32` of a library of their own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrel {

inline constexpr std::size_t kDclWorkSize = 50000;

enum DclResult : unsigned { kDclDone = 0, kDclBadDictionary = 1, kDclBadMode = 2, kDclBadData = 3, kDclRefused = 4 };

extern "C" {

// Fills the buffer with up to `*size` bytes and gives their number; 0 at the end of the input.
using DclRead = unsigned(char* buffer, unsigned* size, void* context);
using DclWrite = void(char* buffer, unsigned* size, void* context);

// Unpacks one stream. `work` has `kDclWorkSize` bytes.
unsigned dcl_explode(DclRead* read, DclWrite* write, char* work, void* context);

// Nothing here packs data: the result is always `kDclRefused`.
unsigned dcl_implode(DclRead* read, DclWrite* write, char* work, void* context, unsigned* mode, unsigned* dictionary);

// The running CRC-32 after `*size` more bytes; it is inverted neither before nor after.
std::uint32_t dcl_crc32(char* buffer, unsigned* size, std::uint32_t* crc);
}

}  // namespace ostrel
