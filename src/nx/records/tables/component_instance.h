// The edges that the views of a drawing can draw: those of the part's own bodies, and in an assembly the occurrences
// of the components' edges.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "nx/partfile/object_kind.h"
#include "records/placement.h"
#include "records/select.h"

namespace ostrel {

// A stretch of a curve that one view erases or draws in another style.
struct UgViewEdit {
  int32_t view = 0;
  int32_t bound0 = 0;
  int32_t bound1 = 0;
  int32_t colour = 0;
  int32_t style = 0;
};

struct UgComponentInstance {
  int32_t objectIndex = 0;
  int32_t id = 0;  // Of an edge that an EDGE_REFERENCE names: the identifier by which other parts know it.
  ObjectKind kind = ObjectKind::UNKNOWN;
  int32_t bodyRef = 0;        // Of an edge: the key of its body's section. Of an occurrence: its part occurrence.
  int32_t ownerRef = 0;       // Of an edge: its identifier in the kernel.
  int32_t occurrenceRef = 0;  // Of an occurrence: the extra object that stands for the component's edge.

  int32_t colour = 0;  // Resolved, when the part has a colour of that number.
  int32_t layer = 0;
  int32_t font = 8;
  int32_t width = 3;

  // Of a closed edge. The second value is where it starts, in turns.
  std::array<double, 2> range{};
  std::vector<int32_t> refs;  // The views that hide the edge.
  std::vector<UgViewEdit> items;

  Ref<st_curve_select> curve;                  // Set once the edge is found in its body.
  std::optional<st_transformation> placement;  // Of an edge that comes from a component.
  bool merged = false;                         // Of an edge of a component: its occurrence in the assembly draws it.
};

using UgComponentInstanceTable = std::vector<UgComponentInstance>;

struct UgFieldValue;

// The edits that a field of an object holds, five integers each.
std::vector<UgViewEdit> ReadUgViewEdits(const UgFieldValue& field, int32_t object);

}  // namespace ostrel
