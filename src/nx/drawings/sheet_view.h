// One view of a sheet while it is converted: what is known of it, and what it has produced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "nx/records/object_record.h"
#include "nx/records/output_entities.h"
#include "nx/records/views/sheet_curve_list.h"
#include "records/sets.h"

namespace ostrel {

struct SheetView {
  int32_t object = 0;
  UgObjectRecord record;
  bool is_sheet_view = false;  // It stands for the sheet itself, and holds what is drawn in sheet coordinates.
  bool is_first = false;       // No view before it has produced anything.

  OutputEntityList output;
  size_t entity_counter = 0;
  std::unordered_set<int32_t> drawn_bodies;  // By the owner reference of their edges.

  // Appends an entity to the output and counts it. An empty handle is left out.
  void Append(Ref<st_record> entity);
  // The same for what an object has become; it takes that object's index as its id. An empty set is left out too.
  void AppendSet(const Ref<st_geometric_set>& set, int32_t source);
};

// A region of a broken view that names the view it is a part of. A region that names none, object 0 being the part's
// root, borrows neither the layers nor the objects of another view.
inline bool IsUgBrokenViewRegion(const UgObjectRecord& view) {
  return view.viewType == UgTypeCode::VIEW_break && view.relatedObject != 0;
}

}  // namespace ostrel
