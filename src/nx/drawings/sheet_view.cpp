/*
 * Appends converted entities to a view's output, each wrapped in a tagged select, and counts only
 * those that were really appended.
 */
#include "nx/drawings/sheet_view.h"

#include <utility>

namespace ostrel {

void SheetView::Append(Ref<st_record> entity) {
  if (!entity) return;
  AppendOutputEntity(output, st_new_tagged_select(std::move(entity)));
  ++entity_counter;
}

void SheetView::AppendSet(const Ref<st_geometric_set>& set, int32_t source) {
  if (!set || set->elements.empty()) return;
  set->header.id = source;
  Append(set);
}

}  // namespace ostrel
