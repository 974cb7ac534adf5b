/*
 * Leads from object indices and class names to records. The objects of a class are numbered
 * without gaps, so its list follows from the first index and the count. Cursors are bounded either
 * by the starts of neighbouring records in a class table or by the limits stored in an entry of
 * the object table. Record heads are read here too, for classes whose display type is known
 * beforehand.
 */
#include "nx/records/tables/class_records.h"

#include <numeric>

#include "nx/records/tables/object_table.h"

namespace ostrel {

const UgClassTable& GetUgClassTable(const UgPartContext& part, UgClassBlock block) {
  // The blocks count from 1 and the tables from 0.
  return part.class_tables.at(static_cast<size_t>(block) - 1);
}

RecordCursor OpenUgClassRecord(const UgPartContext& part, const UgClassTable& table, int32_t object) {
  // The last object has no successor to give its end: among 10 objects that is object 9.
  const bool is_last = object >= table.object_count() - 1;
  return part.Cursor(table.RecordStart(object), is_last ? part.part_data.size() : table.RecordStart(object + 1),
                     object);
}

std::optional<RecordCursor> OpenUgObjectRecord(const UgPartContext& part, int32_t object) {
  const UgObjectEntry* entry = FindUgObjectEntry(object);
  if (entry == nullptr) return std::nullopt;
  return part.Cursor(entry->recordStart, entry->recordEnd, object);
}

std::vector<int32_t> ListUgObjectsOfClass(const UgClassDef& definition) {
  std::vector<int32_t> objects(static_cast<size_t>(definition.object_count));
  // A first object of 20 and a count of 3 give 20, 21 and 22.
  std::iota(objects.begin(), objects.end(), definition.first_object);
  return objects;
}

std::vector<int32_t> ListUgObjectsOfClass(const UgClassTable& table, std::string_view class_name) {
  const UgClassDef* definition = table.FindClass(class_name);
  return definition != nullptr ? ListUgObjectsOfClass(*definition) : std::vector<int32_t>();
}

int32_t GetUgClassObjectCount(std::string_view class_name, const UgClassTable& table) {
  const UgClassDef* definition = table.FindClass(class_name);
  return definition != nullptr ? definition->object_count : 0;
}

bool ReadUgTypedRecordHead(const UgPartContext& part, RecordCursor& in, UgObjectType type, UgRecordHead& head) {
  UgFieldTypeList types = ReadUgFieldTypeList(part, in);
  head.header_ids = std::move(types.header_ids);
  if (in.AtEnd() || !SkipUgFieldListEnd(in)) return false;
  // A packed byte is one above the number that it stands for.
  const int32_t mark = static_cast<int32_t>(type) + (in.packed() ? 1 : 0);
  // No field types means no fields to decode, which counts as success. For an arc the mark is 5,
  // or 6 in a packed record.
  return types.ids.empty() || DecodeUgRecordFields(part, in, types.ids, head.fields, {.mark = mark});
}

int32_t GetUgFieldRef(const UgFieldValueList& fields, UgFieldKey key, int32_t object) {
  const UgFieldValue* field = FindUgField(fields, key, UgFieldKind::Ints);
  return field != nullptr ? field->Ref(0, object) : 0;
}

}  // namespace ostrel
