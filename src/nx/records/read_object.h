// Reading any object of the current part by its index.

#pragma once

#include <cstdint>

#include "nx/records/object_record.h"

namespace ostrel {

// Decodes the object's record by its class and resolves its colours. An index without an entry gives an empty
// record. So does an object that is being read already, further up a chain of references, and any object of a chain
// that is longer or wider than a sound part has.
//
// The result depends on the state of the part context (view blanking, the attribute table), and reading changes it
// (`view_state`, the kinds of an annotation's pieces), so a record must not be kept in place of a later read.
UgObjectRecord ReadUgObject(int32_t object);

}  // namespace ostrel
