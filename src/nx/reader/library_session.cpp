// The nesting of library sessions.
#include "nx/reader/library_session.h"

#include "nurbs/kit/context.h"
#include "runtime/progress.h"
#include "util/keys.h"

namespace ostrel {
namespace {

// Counts the open sessions, so that only the step from 0 to 1 sets up the shared state and only
// the step back to 0 ends it; a surplus stop changes nothing.
int open_sessions = 0;

}  // namespace

void StartLibrarySession() {
  if (open_sessions++ > 0) return;
  SetProgressLevel(kNoProgressLevel);
  InstallDefaultCallbacks();
  StartNurbsKitContext();
  CreateKeyTable();
}

void StopLibrarySession() {
  if (open_sessions == 0 || --open_sessions > 0) return;
  InstallDefaultCallbacks();
  EndNurbsKitContext();
  FreeKeyTable();
}

}  // namespace ostrel
