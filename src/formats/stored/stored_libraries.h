// The two unpacking libraries. On Windows their images lie in our own data and are mapped from there for the length
// of a binding; elsewhere the same functions are linked in.
#pragma once

#include <memory>

#include "formats/stored/dcl.h"
#include "formats/stored/uncompressor.h"

namespace ostrel {

// A function is null when it could not be bound. It may be called for as long as the object lives, which releases the
// library.
struct UncompressLibrary {
  std::shared_ptr<const void> module;
  decltype(&ostrel::zel_uncompress_U) zel_uncompress_U = nullptr;
};

struct ImplodeLibrary {
  std::shared_ptr<const void> module;
  decltype(&dcl_explode) explode = nullptr;
  decltype(&dcl_crc32) crc32 = nullptr;
  decltype(&dcl_implode) implode = nullptr;
};

struct StoredLibraries {
  UncompressLibrary uncompressor;
  ImplodeLibrary imploder;
};

UncompressLibrary BindUncompressLibrary();
ImplodeLibrary BindImplodeLibrary();

inline StoredLibraries BindStoredLibraries() { return {BindUncompressLibrary(), BindImplodeLibrary()}; }

}  // namespace ostrel
