/*
 * Searches the current part's tables for reference sets and described geometry, and appends to its
 * list of numbered objects.
 */
#include "nx/records/tables/part_tables.h"

#include <algorithm>

#include "nx/partfile/part_context.h"

namespace ostrel {

const UgReferenceSetEntry* FindUgReferenceSet(int32_t object) {
  const std::vector<UgReferenceSetEntry>& sets = CurrentPart().tables->group_table;
  // The search needs `group_table` sorted by object index. For an index that is not listed it
  // lands on the next greater one or the end, hence the test for equality.
  const auto found = std::ranges::lower_bound(sets, object, {}, &UgReferenceSetEntry::objectIndex);
  return found != sets.end() && found->objectIndex == object ? &*found : nullptr;
}

std::vector<int32_t> FindUgListsContaining(int32_t attribute) {
  const UgPartContext* part = CurrentUgPartContext();
  if (part == nullptr) return {};
  const UgPartTables& tables = *part->tables;
  const auto found = tables.smsp_by_attribute.find(attribute);
  return found != tables.smsp_by_attribute.end() ? tables.smspTable[found->second].geometry : std::vector<int32_t>();
}

void AppendUgNumberedObject(int32_t number, int32_t object) {
  CurrentPart().tables->numberedObjects.push_back({{object}, number});
}

}  // namespace ostrel
