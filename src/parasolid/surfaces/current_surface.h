// The reader session's current kernel surface: the one whose parameters agree with the surface last converted, and on
// which the curves of the face's edges must therefore be computed. Without a session there is none.
#pragma once

#include "kernel/pk/geometry.h"
#include "parasolid/ug_session.h"

namespace ostrel {

inline PK_ENTITY_t CurrentPkSurface() {
  return CurrentUgSession() != nullptr ? CurrentUgSession()->currentSurface : PK_ENTITY_null;
}

// `made` is for a B-surface that serves this face alone, and is deleted after it.
inline void SetCurrentPkSurface(PK_ENTITY_t surface, bool made = false) {
  if (UgSession* session = CurrentUgSession()) {
    session->currentSurface = surface;
    session->currentSurfaceIsMade = made;
  }
}

// At the end of a face.
inline void ReleaseCurrentPkSurface() {
  if (CurrentPkSurface() != PK_ENTITY_null && CurrentUgSession()->currentSurfaceIsMade) {
    PK_GEOM_delete_single(CurrentPkSurface());
  }
  SetCurrentPkSurface(PK_ENTITY_null);
}

}  // namespace ostrel
