/*
 * Builds the tables that tie tolerances, datums and labels to their geometry and numbers, by
 * decoding each object of a given kind. BuildUgSmspTable has to run before
 * NumberUgSubfeatureTolerances, which finds a definition by the object that it refers to.
 * NumberUgDatums builds the datum table itself, and that reads the label texts first. Apart from
 * the material lists, which are replaced, the tables are only appended to, so running a step twice
 * would add its entries again.
 */
#include "nx/records/tables/pmi_tables.h"
#include "nx/records/readers/record_items.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "nx/records/read_object.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel {
namespace {

// The objects of the part, and the occurrences of objects of other parts, that a geometry object lists.
std::vector<int32_t> ListDescribedGeometry(int32_t geometry_object) {
  std::vector<int32_t> geometry;
  for (const int32_t object : ReadUgObject(geometry_object).refs) {
    // An index that the object table does not know may be an extra object; it is kept only if it
    // stands for an entity occurrence.
    if (GetUgObjectKind(object) != ObjectKind::UNKNOWN ||
        LookupUgExtraObjectOwner(object).kind == ObjectKind::OCC_entity_occurrence) {
      geometry.push_back(object);
    }
  }
  return geometry;
}

UgSmspEntry ReadSmspEntry(int32_t object) {
  const UgObjectRecord definition = ReadUgObject(object);
  const bool has_one_reference = definition.refs.size() == 1;
  UgSmspEntry entry;
  // A sole reference takes precedence; with none or several, the target takes its place.
  entry.referenced = has_one_reference ? definition.refs.front() : definition.targetRef;

  int32_t first = 0;
  if (!definition.textList1.empty()) {
    first = definition.textList1.front();
  } else if (has_one_reference) {
    // Without a list, the first object is found one step further on, as the target of the object
    // referred to.
    first = ReadUgObject(entry.referenced).targetRef;
  }
  // If `first` came from the object referred to, the list is empty: the entry then gets geometry
  // but no attribute leads to it.
  if (first != 0) {
    entry.attributes = definition.textList1;
    if (definition.targetRef != 0) entry.geometry = ListDescribedGeometry(definition.targetRef);
  }
  entry.numbered = definition.textList1;
  // `first` goes in front even when it was taken from this list: {31, 32} becomes {31, 31, 32},
  // and an empty list gets one element.
  entry.numbered.insert(entry.numbered.begin(), first);
  return entry;
}

std::vector<UgMaterialEntry> ReadMaterialEntries(ObjectKind kind) {
  std::vector<UgMaterialEntry> entries;
  for (const int32_t object : ListUgObjectsOfKind(kind)) entries.push_back({object, ReadUgObject(object).info});
  return entries;
}

}  // namespace

void BuildUgSmspTable(UgPartContext& part) {
  UgPartTables& tables = *part.tables;
  for (const int32_t object : ListUgObjectsOfKind(ObjectKind::SMSP_PD)) {
    UgSmspEntry entry = ReadSmspEntry(object);
    for (const int32_t attribute : entry.attributes) {
      // The size before the push is the index that this entry is about to get. A later definition
      // with the same attribute takes the attribute over.
      tables.smsp_by_attribute[attribute] = static_cast<uint32_t>(tables.smspTable.size());
    }
    tables.smspTable.push_back(std::move(entry));
  }
}

void NumberUgSubfeatureTolerances(UgPartContext& part) {
  UgPartTables& tables = *part.tables;
  std::unordered_map<int32_t, const UgSmspEntry*> definitions;
  // emplace() keeps the first definition of an object when several refer to it. The pointers hold
  // because `smspTable` does not grow in this method.
  for (const UgSmspEntry& entry : tables.smspTable) definitions.emplace(entry.referenced, &entry);

  for (const int32_t object : ListUgObjectsOfKind(ObjectKind::TOL_FEAT_subfeature_tol)) {
    const UgObjectRecord subfeature = ReadUgObject(object);
    // With a definition, its whole list shares the subfeature's number; otherwise the number goes
    // to the subfeature's target alone.
    if (const auto found = definitions.find(subfeature.targetRef); found != definitions.end()) {
      tables.numberedObjects.push_back({found->second->numbered, subfeature.secondRef});
    } else {
      AppendUgNumberedObject(subfeature.secondRef, subfeature.targetRef);
    }
  }
}

void NumberUgDatums(UgPartContext& part) {
  const std::vector<int32_t> specifications = ListUgObjectsOfKind(ObjectKind::TOL_FEAT_specification);
  if (specifications.empty()) return;
  // The first specification alone sets the number from which the datums count on.
  int32_t number = ReadUgObject(specifications.front()).targetRef;
  const auto give_number = [&number](int32_t object) {
    AppendUgNumberedObject(number, object);
    number = ShiftUgRef(number, 1);
  };

  BuildUgDatumTable(part);
  const std::vector<UgDatumEntry>& datums = part.tables->datum_table;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Only the first datum with a letter is numbered. A letter without a datum uses up no number,
    // and datums outside A to Z get none.
    const auto datum = std::ranges::find(datums, letter, &UgDatumEntry::letter);
    if (datum == datums.end()) continue;
    give_number(datum->objectIndex);
    // for_each works on a copy of the lambda, but the copy captures `number` by reference, so the
    // count runs on from the datum through its sub-items to the next letter.
    std::ranges::for_each(datum->sub_items, give_number);
  }
}

void ReadUgLabelTexts(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  for (const int32_t object : ListUgObjectsOfClass(table, "ANNOT_label")) {
    RecordCursor in = OpenUgClassRecord(part, table, object);
    // The length and the text are there only when the flag is set. A label without them still gets
    // an entry, with empty text.
    part.tables->label_table.push_back({object, in.Flag() ? in.Text(in.Int()) : std::string()});
  }
}

void BuildUgDatumTable(UgPartContext& part) {
  ReadUgLabelTexts(part);
  for (const int32_t object : ListUgObjectsOfKind(ObjectKind::TOL_FEAT_datum)) {
    UgObjectRecord datum = ReadUgObject(object);
    const std::string label = ReadUgObject(datum.labelValue3).name;
    part.tables->datum_table.push_back(
        {object, datum.labelValue3, label.empty() ? '\0' : label.front(), std::move(datum.textList4)});
  }
}

void CollectUgMaterials(UgPartContext& part) {
  part.tables->textures = ReadMaterialEntries(ObjectKind::ES_texture_type);
  part.tables->materials = ReadMaterialEntries(ObjectKind::ES_material_type);
}

}  // namespace ostrel
