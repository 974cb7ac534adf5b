// A kernel face as a face record: a curve-bounded surface, or an advanced face with topological bounds.
#pragma once

#include "kernel/pk/types.h"
#include "parasolid/part_lookups.h"
#include "records/topology.h"

namespace ostrel {

// The advanced face is made under READ_TOPO, and where there is no bounded surface. A record that is left without
// either is reported. Answers 0 when it got its attributes, else the kernel's code.
int ConvertPkFaceToFaceRecord(PK_ENTITY_t face, const Ref<st_face>& record, const PkPartLookups& part = {});

// The record stays empty for a face without a surface, a box or a boundary; only a failed enquiry or a box without
// width (PK_ERROR_system_error) shows in the answer.
int ConvertPkFaceToAdvancedFace(PK_ENTITY_t face, st_face& record);

}  // namespace ostrel
