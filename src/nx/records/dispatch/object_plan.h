// How the record of each class is read: which steps of its own it takes, beside those that every class shares.

#pragma once

#include "nx/partfile/object_kind.h"

namespace ostrel {

struct ObjectReading;

// Where the cursor stands when a step runs, in the order of the record. A null step is left out.
struct ObjectPlan {
  using Step = void (*)(ObjectReading&);

  Step whole = nullptr;           // at the start of a record without fields; the read ends with it
  Step behind_fields = nullptr;   // behind the fields; the read ends with it
  Step before_display = nullptr;  // behind the fields
  Step body = nullptr;            // behind the display block
  Step details = nullptr;         // behind the body, before the shared fields are taken
  Step overrides = nullptr;       // replaces what the shared annotation settings gave
  Step tail = nullptr;            // behind the body, when all else is done

  bool has_display_block = true;
  bool has_leading_pair = false;  // see `UgFieldOptions`
  bool has_depth = true;
};

const ObjectPlan& FindObjectPlan(ObjectKind class_kind, bool packed);

}  // namespace ostrel
