// The counts of converted NX objects that the read report shows.

#pragma once

#include "nx/partfile/object_kind.h"

namespace ostrel {

// Counts one object in the reader session, if there is one and the report has a line for the kind.
void CountUgObjectType(ObjectKind kind);

}  // namespace ostrel
