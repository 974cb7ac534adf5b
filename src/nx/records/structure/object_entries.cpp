/*
 * Turns the objects of one class into entries and reads their records into them. Every slot of the
 * class first gets its kind, identifier and record bounds; then the readers that take a class as a
 * whole run, and after them each record is decoded alone. Within a record one cursor passes
 * through the fields, the display block and the class's own data, so each step starts where the
 * last one stopped. Values that belong to the part rather than to one object, such as edge
 * references and symbol fonts, are added to the part's tables on the way.
 */
#include "nx/records/structure/object_entries.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>

#include "nx/partfile/display_header.h"
#include "nx/records/class_kind.h"
#include "nx/records/field_keys.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/attached_blocks.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/named_values.h"
#include "nx/records/tables/part_tables.h"
#include "nx/records/tables/reference_sets.h"
#include "nx/records/views/view_caches.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// The classes whose records do not open with fields, or whose fields say nothing that an entry holds.
constexpr ObjectKind kKindsWithoutFields[] = {OM_root_object,
                                              ASSOC_annotation_point,
                                              UNIT_measures_table,
                                              UNIT_measure,
                                              UNIT_type,
                                              ASSOC_view_mapped_point,
                                              SYMBOL_table,
                                              SYMBOL_master,
                                              ANNOT_label_table,
                                              EDGE_REFERENCE,
                                              KEYWORD,
                                              LAYOUT_view_cache,
                                              LAYOUT_base,
                                              LAYOUT_canned,
                                              TOL_FEAT_subfeature_name,
                                              ANNOT_label,
                                              TOL_FEAT_subfeature_tol,
                                              ANN_SYMBOL,
                                              LAYOUT_layout_cache,
                                              SMSP_GEOM,
                                              SMSP_PD,
                                              SMSP_ATT_lw,
                                              TRANSFORM,
                                              TOL_FEAT_feature_keywords};

// Older parts have one class for a family of annotations, and tell its members apart by a number.
struct NumberedKind {
  int32_t number;
  ObjectKind kind;
};

constexpr NumberedKind kDisplayableKinds[] = {{62, DWG}, {15, GROUP}};
constexpr NumberedKind kDraftingAidKinds[] = {
    {6, ANN_XHATCH}, {13, ANN_CLINE_linear}, {20, ANN_CLINE_sym}, {19, ANN_CLINE_cyl}};
constexpr NumberedKind kDimensionKinds[] = {{1, DIM_HORIZ}, {2, DIM_VERT},      {3, DIM_PARA},      {4, DIM_CYL},
                                            {5, DIM_PERP},  {6, DIM_ANG_minor}, {7, DIM_ANG_major}, {8, DIM_ARCLEN},
                                            {9, DIM_RAD},   {10, DIM_DIAM},     {11, DIM_HOLE},     {12, DIM_CONCIR},
                                            {13, DIM_ORDH}, {14, DIM_ORDV}};
constexpr NumberedKind kIdSymbolKinds[] = {{7, ANN_IDSYM_circle},           {8, ANN_IDSYM_divided_circle},
                                           {9, ANN_IDSYM_square},           {10, ANN_IDSYM_divided_square},
                                           {11, ANN_IDSYM_hexagon},         {12, ANN_IDSYM_divided_hexagon},
                                           {13, ANN_IDSYM_triangle_up},     {14, ANN_IDSYM_triangle_down},
                                           {15, ANN_IDSYM_quadrant_circle}, {16, ANN_IDSYM_rounded_box}};

// A number that is not in the list leaves the entry as its class made it. Otherwise kind, class
// kind and class name change together, so that no lookup sees the old class: a DIM_base with
// number 10 becomes DIM_DIAM under that kind's name.
void RefineKind(UgObjectEntry& entry, std::span<const NumberedKind> kinds, int32_t number) {
  const auto found = std::ranges::find(kinds, number, &NumberedKind::number);
  if (found == kinds.end()) return;
  entry.kind = entry.classKind = found->kind;
  // The name table is indexed by the value of the kind, so its order must follow the enumeration.
  entry.className = LegacyClassNames()[static_cast<size_t>(found->kind)];
}

// The shape of an ID symbol is stored with its first text run.
constexpr size_t kIntegersPerRun = 6;
// With fewer than six integers there is no whole run, and the kind stays. Otherwise the fifth
// integer of the first run decides: 11 makes the entry an ANN_IDSYM_hexagon.
void SetUgIdSymbolKind(UgObjectEntry& entry, std::span<const int32_t> runs) {
  constexpr size_t kShape = 4;
  if (runs.size() >= kIntegersPerRun) RefineKind(entry, kIdSymbolKinds, runs[kShape]);
}

// `subtype` is the number from the display header, and the version level decides whether it is
// used. The switch looks at the kind once, so a kind set in one case does not run into another.
void RefineUgObjectKind(const UgPartContext& part, UgObjectEntry& entry, const UgFieldValueList& fields,
                        int32_t subtype) {
  const bool is_before_nx = part.version_level <= kUgLevelV15;
  const std::span<const int32_t> runs = GetUgFieldInts(fields, field_key::kTextRuns);
  switch (entry.kind) {
    case RM_displayable_entity:
      if (part.version_level == kUgLevelV15) RefineKind(entry, kDisplayableKinds, subtype);
      break;
    case DRF_AID:
      RefineKind(entry, kDraftingAidKinds, subtype);
      // Done after the drafting aid numbers, so a known shape in the text run wins over the number
      // in the header.
      if (is_before_nx) SetUgIdSymbolKind(entry, runs);
      break;
    case DIM_base:
      if (is_before_nx) RefineKind(entry, kDimensionKinds, subtype);
      break;
    case ANN_IDSYM:
      // Here the level does not matter, but the field must hold exactly one run; with two runs, 12
      // integers, the entry stays a plain ANN_IDSYM.
      if (runs.size() == kIntegersPerRun) SetUgIdSymbolKind(entry, runs);
      break;
    default:
      break;
  }
}

// For a record whose display block was not decoded, these are the values of a fresh header, not
// stored ones.
void StoreDisplayValues(UgObjectEntry& entry, const UgDisplayHeader& display) {
  entry.colour = UgColourId(display.colour);
  entry.layer = display.layer;
  entry.headerClass = display.header_group;
  entry.blanked = display.blanked ? 1 : 0;
  entry.font = display.font;
  entry.width = display.width;
}

// Puts the owning views before the owning occurrences in `refs`, and the other hiding views before
// the hiding views in `refs2`. This is done for every kind; `ReadClassData` replaces `refs`
// afterwards where a class has its own meaning for it.
void StoreReferences(UgObjectEntry& entry, const UgFieldValueList& fields) {
  const int32_t object = entry.objectIndex;
  entry.refSets = GetUgFieldRefs(fields, field_key::kReferenceSets, object);
  entry.refs = GetUgFieldRefs(fields, field_key::kOwningView, object);
  for (const int32_t occurrence : GetUgFieldRefs(fields, field_key::kOwningOccurrences, object)) {
    // Occurrences are shifted before they join the list, while the views beside them are kept as
    // read.
    entry.refs.push_back(ShiftUgRef(occurrence, UgOccurrenceReferenceShift()));
  }
  entry.refs2 = GetUgFieldRefs(fields, field_key::kOtherHidingViews, object);
  std::ranges::copy(GetUgFieldRefs(fields, field_key::kHidingViews, object), std::back_inserter(entry.refs2));
}

// A SOLVIEW ties a body to a view. Its display block is cut short, and what is read in its place means nothing.
void StoreViewOfBody(UgObjectEntry& entry, const UgFieldValueList& fields) {
  // Overwrites what `StoreDisplayValues` and `StoreReferences` have just put in, so it has to run
  // after both.
  entry.headerClass = kUgHeaderGroupShown;
  entry.blanked = 0;
  entry.refs.clear();
  // The order is fixed, view first and body second, because `ShiftPackedReferences` takes the
  // second one for the body. A field without values adds nothing, and the list is then shorter
  // than two.
  for (const UgFieldKey key : {field_key::kSolviewView, field_key::kSolviewBody}) {
    if (GetUgFieldIntCount(fields, key) > 0) entry.refs.push_back(GetUgFieldRef(fields, key, entry.objectIndex));
  }
}

// Goes by position alone, so every skip counts: one that is too long or too short makes all later
// values wrong.
UgEdgeReference ReadUgEdgeReference(RecordCursor& in) {
  in.SkipShorts(2);
  in.SkipInts(7);
  // Packed records have a flag for this; in the others a 16-bit word of 0xffff stands for no
  // geometry.
  const bool has_geometry = in.packed() ? in.Flag() : in.Fixed16() != 0xffff;
  UgEdgeReference link;
  // Geometry adds data in four places: here, behind the section key, behind the edge number, and
  // in the last skip, which is 3 instead of 2.
  if (has_geometry) in.SkipShorts();
  link.section_key = in.Int();
  if (has_geometry) in.Skip(1);
  link.edge_id = in.Int();
  if (has_geometry) in.SkipDoubles();
  in.Skip(has_geometry ? 3 : 2);
  in.SkipInts(2);
  // In a packed part this is not final yet; the prescan shifts it once the model block is read.
  link.extra_object = in.Int();
  return link;
}

// Takes what only some classes have. The cursor stands behind the display block.
void ReadClassData(UgPartContext& part, UgObjectEntry& entry, const UgFieldValueList& fields, RecordCursor& in) {
  // Looks at the refined kind, not at the one the class name gave.
  switch (entry.kind) {
    case EDGE_REFERENCE:
      part.tables->link_table.push_back(ReadUgEdgeReference(in));
      break;
    case SBF:
      part.tables->note_table.push_back(ReadUgSymbolFont(fields));
      break;
    case OCC_entity_occurrence:
    case OCC_shadow_entity_occ:
      // Two references are kept and the ones between them are passed over, so these three calls
      // must stay in this order.
      entry.ref1 = in.ObjectRef();
      in.SkipRefs();
      entry.ref3 = in.ObjectRef();
      break;
    case SOLVIEW:
      StoreViewOfBody(entry, fields);
      break;
    case SOLID_face:
      // Replaces the views and occurrences taken from the fields with the two references that
      // follow the display block.
      entry.refs = in.ObjectRefs(2);
      break;
    case ES_part_attribute:
      ReadUgPartAttributes(part, fields);
      break;
    default:
      if (IsUgReferenceSetKind(entry.kind)) AddUgReferenceSet(part, entry.kind, fields, in);
      break;
  }
}

// Decodes one record, bounded by the start and end kept in its entry, and hands the results to the
// steps that store them.
void ReadEntry(UgPartContext& part, UgObjectEntry& entry, bool has_fields) {
  RecordCursor in = part.Cursor(entry.recordStart, entry.recordEnd, entry.objectIndex);
  UgRecordHead head;
  UgDisplayHeader display;
  // Without fields nothing is read here: head and display keep their defaults, and the cursor
  // still stands at the start of the record. An EDGE_REFERENCE is read from there.
  if (has_fields) {
    head = ReadUgRecord(part, in);
    // A FEATURE_RECORD has fields, but no display block is decoded for it. For the others the
    // header ids found with the fields are needed to read the block.
    if (entry.kind != FEATURE_RECORD) display = DecodeUgDisplayHeader(part, in, head.header_ids);
  }
  if (IsUgDatumGeometryKind(entry.kind)) entry.Attach(ReadUgGeometryRecord(head.fields, display, entry.objectIndex));
  // Must come before `ReadClassData`, which chooses by the kind set here.
  RefineUgObjectKind(part, entry, head.fields, display.header_value);
  StoreDisplayValues(entry, display);
  StoreReferences(entry, head.fields);
  ReadClassData(part, entry, head.fields, in);
}

// Gives each object of the class an entry with its kind, its identifier and the bounds of its record.
void FillUgKindEntries(const UgPartContext& part, const UgClassTable& table, const UgClassDef& definition,
                       ObjectKind kind, UgObjectList& list) {
  for (const int32_t object : ListUgObjectsOfClass(definition)) {
    const RecordCursor record = OpenUgClassRecord(part, table, object);
    // Makes a new entry even if the slot was filled before, so pointers to entries may be taken
    // only after this pass.
    UgObjectEntry& entry = *(list[static_cast<size_t>(object)] = std::make_unique<UgObjectEntry>());
    entry.kind = entry.classKind = kind;
    entry.className = definition.name;
    // An object without an identifier gets 0, so 0 does not tell one object from another.
    entry.id = GetUgObjectIdAt(object, table).value_or(0);
    entry.objectIndex = object;
    // Counts from 0 within the class: object 42 of a class that starts at 40 gets 2.
    entry.indexInClass = object - definition.first_object;
    entry.recordStart = record.position();
    entry.recordEnd = record.end();
  }
}

}  // namespace

void ReadUgPartTables(UgPartContext& part, const UgClassTable& table, const UgClassDef& definition,
                      UgObjectList& list) {
  const ObjectKind kind = GetUgClassKind(definition.name);
  // All entries of the class exist before any of its records is read, since the layer category
  // reader below takes them as a whole.
  FillUgKindEntries(part, table, definition, kind, list);
  // `list` must already be long enough for the block. A class with first object 40 and 5 objects
  // takes the slots 40 to 44.
  const std::span entries = std::span(list).subspan(static_cast<size_t>(definition.first_object),
                                                    static_cast<size_t>(definition.object_count));

  if (kind == LAYOUT_view_cache) ReadUgViewCaches(part, table, definition);
  if (kind == LAYER_category || kind == RM_entity) ReadUgLayerCategories(part, kind, entries);

  const bool has_fields = std::ranges::count(kKindsWithoutFields, kind) == 0;
  for (const std::unique_ptr<UgObjectEntry>& entry : entries) {
    // Layer categories were read above as a group, and an entry of unknown kind keeps just its
    // name, identifier and bounds.
    if (entry->kind != LAYER_category && entry->kind != UNKNOWN) ReadEntry(part, *entry, has_fields);
  }
}

}  // namespace ostrel
