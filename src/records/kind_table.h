// The one table of record kinds, from which the operations by code dispatch.

#pragma once

#include "records/held_kinds.h"
#include "records/transform/transform.h"

namespace ostrel {

struct RecordKind {
  // The operations that take the kind.
  enum Trait : unsigned {
    kCreated = 1U << 0,         // st_new_entity
    kCopied = 1U << 1,          // st_copy_entity
    kFreed = 1U << 2,           // st_free_entity
    kAttributed = 1U << 3,      // st_get_entity_header and st_set_entity_header
    kMoved = 1U << 4,           // st_transform_entity
    kMovedInSet = 1U << 5,      // the transformation of a geometric set select entity,
    kMovedInCurve = 1U << 6,    // of a curve select
    kMovedInSurface = 1U << 7,  // and of a surface select
  };

  TypeRange codes;
  unsigned traits;
  Ref<st_record> (*create)(TypeCode code);
  Ref<st_record> (*copy)(const st_record& source);
  // False, and no change, for a target of another struct.
  bool (*copy_into)(st_record& target, const st_record& source);
  void (*transform)(const st_transformation& placement, st_record& record, TransformMode mode);
};

// The row of a code that has all the given traits; null when it has not, or when no record has that code.
const RecordKind* FindRecordKind(TypeCode code, unsigned traits = 0);

}  // namespace ostrel
