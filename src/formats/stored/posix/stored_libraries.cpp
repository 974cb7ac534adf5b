// Nothing is mapped here: the functions are part of this library.
#include "formats/stored/stored_libraries.h"

namespace ostrel {

UncompressLibrary BindUncompressLibrary() { return {.zel_uncompress_U = zel_uncompress_U}; }

ImplodeLibrary BindImplodeLibrary() { return {.explode = dcl_explode, .crc32 = dcl_crc32, .implode = dcl_implode}; }

}  // namespace ostrel
