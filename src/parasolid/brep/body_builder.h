// Kernel bodies as toolkit boundary representations. Every item carries, as its "Zel_Id", the tag that it was made
// from.
#pragma once

#include <cstdint>

#include "parasolid/part_lookups.h"
#include "util/zel_object.h"

namespace ostrel {

class Zel_Body;

// One lump with one region, and in it a shell for each kernel shell of faces. It is built from a copy of the body whose
// periodic faces and closed edges are split. A face that cannot be built is reported and left out. The reference is
// that of `PkBodyOfReference`; null when it names no body.
//
// READ_TOPO is 2 and SPLIT_PERIODIC_FACES is 1 from then on.
Zel_SmartPtr<Zel_Body> BuildBrepBody(std::int32_t body_reference, const PkPartLookups& part = {});

}  // namespace ostrel
