/*
 * Fills the part's group table with objects that list others, then hands the members their sets.
 * AddUgReferenceSet appends one entry and notes which contents objects an ASSY_reference_set
 * names. AssignUgReferenceSets joins on those notes, so it has to run once the table is filled and
 * the object table has its entries.
 */
#include "nx/records/tables/reference_sets.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nx/records/field_keys.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel {

bool IsUgReferenceSetKind(ObjectKind kind) {
  using enum ObjectKind;
  constexpr ObjectKind kKinds[] = {ES_base_reference_set,       ASSY_reference_set, ASSY_reference_design,   GROUP,
                                   ASSY_reference_design_model, VIEW_base,          ASSY_reference_design_lw};
  return std::ranges::count(kKinds, kind) > 0;
}

void AddUgReferenceSet(UgPartContext& part, ObjectKind kind, const UgFieldValueList& fields, RecordCursor& in) {
  UgReferenceSetEntry& set = part.tables->group_table.emplace_back();
  set.objectIndex = in.object_index();
  if (auto names = GetUgFieldStrings(fields, field_key::kName); !names.empty()) set.name = std::move(names.front());
  set.members = GetUgFieldRefs(fields, field_key::kSetMembers, set.objectIndex);
  if (kind != ObjectKind::ASSY_reference_set) return;
  // Each read moves the cursor, so the order is fixed: the second reference read belongs in slot 2
  // and the third in slot 1.
  in.SkipShorts();
  in.Skip(1);
  set.references[0] = in.ObjectRef();
  set.references[2] = in.ObjectRef();
  set.references[1] = in.ObjectRef();
}

void AssignUgReferenceSets(UgPartContext& part) {
  using ObjectLists = std::unordered_map<int32_t, std::vector<int32_t>>;
  ObjectLists sets_by_contents;
  for (const UgReferenceSetEntry& set : part.tables->group_table) {
    for (const int32_t contents : set.references) sets_by_contents[contents].push_back(set.objectIndex);
  }

  ObjectLists sets_by_member;
  for (const int32_t contents : ListUgObjectsOfKind(ObjectKind::Assy_ReferenceSetContents)) {
    // Indexing adds an empty list for contents that no set names; the next line then skips them
    // before their record is read.
    const std::vector<int32_t>& sets = sets_by_contents[contents];
    if (sets.empty()) continue;
    for (const int32_t member : ReadUgObject(contents).refs) {
      // Dropping members without an entry here lets the last loop dereference its lookup untested.
      if (FindUgObjectEntry(member) == nullptr) continue;
      std::vector<int32_t>& gathered = sets_by_member[member];
      gathered.insert(gathered.end(), sets.begin(), sets.end());
    }
  }
  for (auto& [member, sets] : sets_by_member) FindUgObjectEntry(member)->refSets = std::move(sets);
}

}  // namespace ostrel
