// The life of the kit context.
#include "nurbs/kit/context.h"

#include <new>

namespace ostrel {
namespace {

// Holds the session's context in a static and builds it on demand in a block from the kit's
// allocator. Ending the session destroys it, so references from CurrentKitContext must not outlive
// that call.
KitContextPtr& SessionContext() {
  static KitContextPtr context;
  return context;
}

}  // namespace

void KitContextDeleter::operator()(NurbsKitContext* context) const {
  // Placement new built the context in a raw block, so its destructor is run by hand before the
  // block is freed.
  std::destroy_at(context);
  KitFree(context);
}

KitContextPtr KitCreateContext(KitBlock block, const KitCacheSizes& cache_sizes) {
  if (!block) return nullptr;
  // The block gives up ownership here because the returned pointer's deleter frees the same
  // memory.
  return KitContextPtr(new (block.release()) NurbsKitContext{.cache_sizes = cache_sizes});
}

void StartNurbsKitContext() {
  if (!SessionContext()) SessionContext() = KitCreateContext(KitAllocObject(sizeof(NurbsKitContext)), KitCacheSizes{});
}

void EndNurbsKitContext() { SessionContext().reset(); }

bool HasNurbsKitContext() { return SessionContext() != nullptr; }

NurbsKitContext& CurrentKitContext() {
  StartNurbsKitContext();
  return *SessionContext();
}

}  // namespace ostrel
