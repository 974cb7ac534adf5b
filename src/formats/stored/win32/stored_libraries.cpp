// Each binding joins and maps its image afresh. Only these built-in images are ever mapped.
#include "formats/stored/stored_libraries.h"

#include <algorithm>

#include "formats/stored/win32/stored_images.h"
#include "platform/win32/memory_library.h"

namespace ostrel {
namespace {

using Module = std::shared_ptr<const platform::StoredModule>;

Module Map(StoredImage image) { return platform::LoadLibraryFromMemory(JoinImagePieces(image)); }

// Without a module the function keeps its null. The type comes from the member and the cast checks
// nothing, so the name must belong to an export of exactly that signature.
template <typename Function>
void Bind(Function*& function, const Module& module, const char* name) {
  if (module) function = reinterpret_cast<Function*>(platform::GetProcAddressFromMemory(*module, name));
}

}  // namespace

Bytes JoinImagePieces(StoredImage image) {
  Bytes joined(image.size() * kImagePieceSize);
  for (std::size_t i = 0; i < image.size(); ++i) {
    // A null piece is skipped but still takes up its 2048 bytes, which keeps the later ones in
    // place: piece 3 begins at 6144 either way.
    if (image[i]) std::copy_n(image[i], kImagePieceSize, &joined[i * kImagePieceSize]);
  }
  return joined;
}

UncompressLibrary BindUncompressLibrary() {
  const Module module = Map(kUncompressImage);
  // The library shares ownership of the module, so the image outlives this function and its bound
  // pointer stays usable.
  UncompressLibrary library{.module = module};
  Bind(library.zel_uncompress_U, module, "zel_uncompress_U");
  return library;
}

ImplodeLibrary BindImplodeLibrary() {
  const Module module = Map(kImplodeImage);
  ImplodeLibrary library{.module = module};
  Bind(library.explode, module, "explode");
  Bind(library.crc32, module, "crc32");
  Bind(library.implode, module, "implode");
  return library;
}

}  // namespace ostrel
