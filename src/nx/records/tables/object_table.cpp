/*
 * Answers questions about the objects of the current part by index, kind or identifier. Queries by
 * index go through FindUgObjectEntry, and its null for a bad index or an empty slot becomes
 * UNKNOWN, false or 0. References to another block are resolved in two steps: the extra object
 * gives an identifier, which is then looked up among the occurrences.
 */
#include "nx/records/tables/object_table.h"

#include "nx/partfile/part_context.h"
#include "nx/records/tables/extra_objects.h"

namespace ostrel {

UgObjectTables& CurrentObjectTables() { return *CurrentPart().objects; }

UgObjectEntry* FindUgObjectEntry(int32_t object) {
  // Without a part the count is 0, so every index is turned away before the tables of the current
  // part are touched.
  if (object < 0 || object >= GetUgObjectCount()) return nullptr;
  return CurrentObjectTables().object_table[static_cast<size_t>(object)].get();
}

int32_t GetUgObjectCount() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr ? static_cast<int32_t>(part->objects->object_table.size()) : 0;
}

ObjectKind GetUgObjectKind(int32_t object) {
  const UgObjectEntry* entry = FindUgObjectEntry(object);
  return entry != nullptr ? entry->kind : ObjectKind::UNKNOWN;
}

bool IsUgObjectOfKind(int32_t object, ObjectKind kind) {
  const UgObjectEntry* entry = FindUgObjectEntry(object);
  return entry != nullptr && entry->kind == kind;
}

int32_t GetUgObjectId(int32_t object) {
  const UgObjectEntry* entry = FindUgObjectEntry(object);
  return entry != nullptr ? entry->id : 0;
}

int32_t GetUgObjectGlobalIndex(int32_t object) {
  const UgObjectEntry* entry = FindUgObjectEntry(object);
  return entry != nullptr ? entry->objectIndex : 0;
}

std::vector<int32_t> ListUgObjectsOfKind(ObjectKind kind) {
  std::vector<int32_t> objects;
  if (CurrentUgPartContext() == nullptr) return objects;
  const UgObjectList& table = CurrentObjectTables().object_table;
  for (size_t object = 0; object < table.size(); ++object) {
    if (table[object] && table[object]->kind == kind) objects.push_back(static_cast<int32_t>(object));
  }
  return objects;
}

UgExtraObjectOwner LookupUgExtraObjectOwner(int32_t extra_object) {
  // A count of 0 also stands for no current part, so CurrentPart() is reached only when there is
  // one.
  if (GetUgObjectCount() == 0) return {};
  const std::optional<int32_t> id = FindUgExtraObject(CurrentPart(), UgClassBlock::Main, extra_object);
  const UgObjectEntry* owner = id ? FindUgOccurrenceEntry(*id) : nullptr;
  return owner != nullptr ? UgExtraObjectOwner{owner->kind, owner->id} : UgExtraObjectOwner{};
}

int32_t LookupUgExtraObjectValue(int32_t extra_object) {
  const UgPartContext* part = CurrentUgPartContext();
  // Numbers up to the size of the block are its own objects. With 200 occurrences, 200 gives 0 and
  // 201 is the first to be looked up.
  if (part == nullptr || extra_object <= static_cast<int32_t>(part->objects->layout_list.size())) return 0;
  return FindUgExtraObject(*part, UgClassBlock::Occurrences, extra_object).value_or(0);
}

const UgObjectEntry* FindUgOccurrenceEntry(int32_t id) {
  if (CurrentUgPartContext() == nullptr) return nullptr;
  const auto& entries = CurrentObjectTables().occurrence_by_id;
  const auto found = entries.find(id);
  return found != entries.end() ? found->second : nullptr;
}

int32_t UgOccurrenceReferenceShift() {
  const UgPartContext* part = CurrentUgPartContext();
  // With 300 occurrences a packed part gives 300. A fixed-width part gives 0, as its references
  // already count on from the end of the block.
  return part != nullptr && part->packed_coding ? static_cast<int32_t>(part->objects->layout_list.size()) : 0;
}

}  // namespace ostrel
