/*
 * Gives a part its object lists by sizing them from the class tables and then walking the blocks
 * class by class, with `ReadUgPartTables` filling the slots. The main block goes first, then the
 * model block, then the occurrences; packed references are shifted in between, once the entries
 * and links they sit in exist. Drawings are picked from the filled main list, and a part without
 * one gets an entry appended to it. The lists own the entries, while the drawing list and the
 * occurrence index only point at them.
 */
#include "nx/records/structure/class_prescan.h"

#include <memory>
#include <utility>

#include "nx/records/class_kind.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/structure/object_entries.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/views/sheet_state.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// Relies on the classes standing in ascending order of their first object, so that the last one
// ends the block: a first object of 40 with 5 objects gives 45 slots.
size_t CountObjects(const UgClassTable& table) {
  if (table.classes.empty()) return 0;
  return static_cast<size_t>(table.classes.back().first_object + table.classes.back().object_count);
}

// The slots of a class that is turned down here stay null, so whoever walks a list has to test
// each slot.
bool HasEntries(UgClassBlock block, ObjectKind kind) {
  if (block == UgClassBlock::Model) return kind == ObjectKind::EDGE_REFERENCE;
  if (block == UgClassBlock::Occurrences && kind == ObjectKind::RM_entity) return false;
  return kind != ObjectKind::UNKNOWN;
}

void ScanBlock(UgPartContext& part, UgClassBlock block, UgObjectList& list) {
  const UgClassTable& table = GetUgClassTable(part, block);
  SelectUgPartTable(part, block);
  for (const UgClassDef& definition : table.classes) {
    const ScopedValue kind(part.current_table_kind, GetUgClassKind(definition.name));
    if (HasEntries(block, part.current_table_kind)) ReadUgPartTables(part, table, definition, list);
  }
  // A caller thus never goes on with another block selected.
  SelectUgPartTable(part, UgClassBlock::Main);
}

// The packed coding counts the extra objects of a block from 0, not on from the block's own objects.
void ShiftPackedReferences(UgPartContext& part) {
  UgObjectTables& objects = *part.objects;
  for (const int32_t object : ListUgObjectsOfKind(ObjectKind::SOLVIEW)) {
    std::vector<int32_t>& view_and_body = FindUgObjectEntry(object)->refs;
    // An entry that lacks its view or its body is left alone, and so is a reference that already
    // leads to a body among the main objects.
    if (view_and_body.size() != 2 || IsUgObjectOfKind(view_and_body[1], ObjectKind::SOLID_body)) continue;
    view_and_body[1] = ShiftUgRef(view_and_body[1], GetUgObjectCount());
  }
  for (UgEdgeReference& link : part.tables->link_table) {
    // The links come from the scan of the model block, so shifting before that scan would find
    // none.
    link.extra_object = ShiftUgRef(link.extra_object, static_cast<int32_t>(objects.model_list.size()));
  }
}

void ListDrawingObjects(const UgClassTable& table, UgObjectTables& objects) {
  for (const UgClassDef& definition : table.classes) {
    if (!IsDrawingEntityKind(ClassifyUgClass(definition.name))) continue;
    for (const int32_t object : ListUgObjectsOfClass(definition)) {
      if (UgObjectEntry* entry = FindUgObjectEntry(object)) objects.drawing_list.push_back(entry);
    }
  }
}

// The index is taken before the entry is appended, when the count still equals its future slot:
// with 120 objects the drawing becomes number 120. The raw pointer is taken before the move, and
// stays good because the entry itself does not move.
void MakeUpDrawing(UgObjectTables& objects) {
  auto drawing = std::make_unique<UgObjectEntry>();
  drawing->kind = drawing->classKind = ObjectKind::DWG;
  drawing->className = "DWG";
  drawing->members = ListUgObjectsOfKind(ObjectKind::VIEW_base);
  objects.sheets.push_back(GetUgObjectCount());
  objects.drawing_list.push_back(drawing.get());
  objects.object_table.push_back(std::move(drawing));
}

}  // namespace

void PrescanUgPartObjects(UgPartContext& part, const std::function<void()>& prepare_view_tables) {
  ResetUgDrawingState(part);
  ReadUgExtraObjectLists(part);
  ReadUgExpressions(part);

  // The references of one block are shifted by the size of another, so all three are sized first.
  UgObjectTables& objects = *part.objects;
  objects.object_table.resize(CountObjects(GetUgClassTable(part, UgClassBlock::Main)));
  objects.model_list.resize(CountObjects(GetUgClassTable(part, UgClassBlock::Model)));
  objects.layout_list.resize(CountObjects(GetUgClassTable(part, UgClassBlock::Occurrences)));
  // The layers of a sheet's own view, also in a part without layer categories, whose class sets them again.
  part.layerTable = part.layer_status;
  ScanBlock(part, UgClassBlock::Main, objects.object_table);
  ScanBlock(part, UgClassBlock::Model, objects.model_list);
  if (part.packed_coding) ShiftPackedReferences(part);
  ScanBlock(part, UgClassBlock::Occurrences, objects.layout_list);
  for (const auto& entry : objects.layout_list) {
    if (entry) objects.occurrence_by_id.emplace(entry->id, entry.get());
  }

  ListDrawingObjects(GetUgClassTable(part, UgClassBlock::Main), objects);
  objects.sheets = ListUgObjectsOfKind(ObjectKind::DWG);
  if (objects.sheets.empty()) {
    // The hook must wait until the drawing is in the lists.
    MakeUpDrawing(objects);
    if (prepare_view_tables) prepare_view_tables();
  }

  part.view_blanking_active = true;
  AddUgSheetAttributes(part);
  ReadUgKeywords(part);
  ReadUgScalars(part);
}

}  // namespace ostrel
