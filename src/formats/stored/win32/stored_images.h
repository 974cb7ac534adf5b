// The images of the two unpacking libraries. The build makes their definitions; see cmake/StoredLibraries.cmake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "util/byte_view.h"

namespace ostrel {

inline constexpr std::size_t kImagePieceSize = 2048;

// The pieces of an image in their order. One of zeros alone is null.
using StoredImage = std::span<const std::uint8_t* const>;

extern const StoredImage kUncompressImage;
extern const StoredImage kImplodeImage;

Bytes JoinImagePieces(StoredImage image);

}  // namespace ostrel
