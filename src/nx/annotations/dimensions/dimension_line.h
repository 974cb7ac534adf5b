// One end of a dimension: its arrowhead, with the dimension line or arc that runs from it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nx/partfile/object_kind.h"
#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgObjectRecord;

// An arrow, and the kinds of the pieces among which its line is looked for.
struct UgDimensionEnd {
  ObjectKind line;
  ObjectKind arc;
  size_t arrow;
};

// On the sheet; null when the dimension has no piece of these kinds. Curved and broken lines are also added to
// `geometry`, stroke by stroke. `last_line` starts at 0, and tells the second end which line the first one took.
Ref<st_leader_terminator> BuildDimensionLineTerminator(const UgObjectRecord& record, const UgDimensionEnd& end,
                                                       int32_t& last_line, Ref<st_geometric_set>& geometry);

}  // namespace ostrel
