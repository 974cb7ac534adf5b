// What the library needs while any of its work is under way. Sessions nest; the outermost one does the work.
#pragma once

namespace ostrel {

// Resets the progress level, installs the default callbacks, and makes the NURBS kit's context and the key table.
void StartLibrarySession();
void StopLibrarySession();

}  // namespace ostrel
