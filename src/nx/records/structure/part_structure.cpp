/*
 * Runs the reading of a part in stages that build on each other: class tables and record coding,
 * then views, colours, fonts and parameters, then the object lists with what is derived from them,
 * and last the bodies and faces. Everything but the solid lists goes into the part context that
 * all stages share. A failed stage ends the run, and what earlier ones stored stays in the
 * context. The main block is selected between stages, and a step that needs another one switches
 * back.
 */
#include "nx/records/structure/part_structure.h"

#include "nx/partfile/part_header.h"
#include "nx/records/appearance/colour_table.h"
#include "nx/records/structure/class_prescan.h"
#include "nx/records/structure/parameters.h"
#include "nx/records/structure/solid_lists.h"
#include "nx/records/tables/component_tables.h"
#include "nx/records/tables/drawing_members.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/pmi_tables.h"
#include "nx/records/tables/reference_sets.h"
#include "nx/records/views/layouts.h"
#include "nx/records/views/view_caches.h"
#include "nx/records/views/view_tables.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// A section's data starts behind its length.
constexpr size_t kSectionLengthSize = 4;

// Adds to what is there, so the census has to be empty beforehand or classes are counted twice.
void AppendUgClassCensus(const UgClassTable& table, std::vector<UgClassCount>& census) {
  for (const UgClassDef& definition : table.classes) census.push_back({definition.name, definition.object_count});
}

// Tables, census and type maps are matched by the block's index, so all three must keep the same
// order.
void BuildUgClassLookups(UgPartContext& part) {
  for (size_t block = 0; block < part.class_tables.size(); ++block) {
    AppendUgClassCensus(part.class_tables[block], part.objects->class_census[block]);
    part.type_maps[block] = BuildUgTypeMap(part.class_tables[block]);
  }
  SelectUgPartTable(part, UgClassBlock::Main);
}

void LoadComponentTree(UgPartContext& part, const UgStructureHooks& hooks) {
  if (!hooks.load_component_tree) return;
  SelectUgPartTable(part, UgClassBlock::Occurrences);
  // Brings the main block back on every way out, also when the hook throws.
  const ScopeExit select_main([&part] { SelectUgPartTable(part, UgClassBlock::Main); });
  hooks.load_component_tree();
}

// The order is binding where steps share data: the tree hook needs the finished object lists, and
// a current layout can be chosen only after the layouts are read.
void ReadUgPartObjects(UgPartContext& part, const UgStructureHooks& hooks) {
  ReadUgMatrixTable(part);
  PrescanUgPartObjects(part, hooks.prepare_view_tables);
  LoadComponentTree(part, hooks);

  BuildUgSmspTable(part);
  NumberUgSubfeatureTolerances(part);
  NumberUgDatums(part);
  AssignUgReferenceSets(part);
  CollectUgMaterials(part);
  BuildUgComponentInstanceTable(part);

  ReadUgLayouts(part);
  part.views->current_layout = ChooseCurrentUgLayout(part);
}

}  // namespace

std::optional<UgSolidLists> ReadUgPartStructure(UgPartContext& part, const UgStructureHooks& hooks) {
  if (ReadUgPartDescription(part, hooks) != UgReadStatus::Ok) return std::nullopt;
  return ReadUgSolidLists(part);
}

UgReadStatus ReadUgPartDescription(UgPartContext& part, const UgStructureHooks& hooks) {
  if (ReadUgClassBlocks(part) != UgReadStatus::Ok) return UgReadStatus::Damaged;
  ReadUgViewTable(part);
  if (!ReadUgColourAndFontTables(part) || !ReadUgParameters(part)) return UgReadStatus::Damaged;
  // Keeps the unit just read by `ReadUgParameters` in a field of its own.
  part.file_units = part.units;
  BuildUgObjectTable(part, hooks);
  return UgReadStatus::Ok;
}

UgReadStatus ReadUgClassBlocks(UgPartContext& part) {
  const std::optional<std::vector<UgDirectoryEntry>> directory = ReadUgDirectoryEntries(part);
  // An empty directory counts as damage too, since its first entry is used below.
  if (!directory || directory->empty()) return UgReadStatus::Damaged;

  LocateUgDataBlocks(part.image(), UgDirectoryEnd(directory->size()), part.class_tables);
  for (UgClassTable& table : part.class_tables) {
    if (ReadUgClassTable(part.image(), table) != UgReadStatus::Ok) return UgReadStatus::Damaged;
  }

  // The first entry of the directory is the main block's, and may leave its offset out.
  UgClassTable& main = part.class_tables.front();
  const size_t offset = directory->front().offset;
  // Checked before the offset is used as a position in the data.
  if (offset > part.part_data.size()) return UgReadStatus::Damaged;
  // An offset of 1000 puts the records at 1004, behind the length. With 0 the base found earlier
  // is kept.
  if (offset != 0) main.record_base = offset + kSectionLengthSize;
  // Wants the start of the section, so the length is taken off again, and the base must be final
  // by now.
  ReadUgLayoutCode(part, main.record_base - kSectionLengthSize);
  BuildUgClassLookups(part);
  return UgReadStatus::Ok;
}

void BuildUgObjectTable(UgPartContext& part, const UgStructureHooks& hooks) {
  ReadUgPartObjects(part, hooks);
  // Works on the current part and counts members of drawings, so the prescan must have listed or
  // made up the drawings first.
  part.objects->drawing_member_count = CollectDrawingMembers().size();
  SelectLayoutViewLayers(part);
}

}  // namespace ostrel
