/*
 * Fills one table with the edges of the part's bodies and, behind them, the occurrences, then
 * indexes it by `bodyRef`. Both share a reader for the fields and the display block, and a tail
 * reader of their own takes the references that follow. The edges get their identifiers from the
 * link table before the occurrences are appended, so that step touches edges alone. The link table
 * and the extra object lists have to be filled beforehand.
 */
#include "nx/records/tables/component_tables.h"
#include "nx/records/readers/record_items.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <utility>

#include "nx/partfile/display_header.h"
#include "nx/records/appearance/user_colours.h"
#include "nx/records/class_kind.h"
#include "nx/records/field_keys.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/drawing_members.h"
#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// Reads what edges and occurrences share, and leaves the cursor behind the display block.
UgComponentInstance ReadInstanceHead(const UgPartContext& part, RecordCursor& in) {
  // The fields come first in the record. Reading them brings the cursor to the display block,
  // whose decoding needs the header identifiers found on the way.
  const UgRecordHead head = ReadUgRecord(part, in);
  const UgDisplayHeader display = DecodeUgDisplayHeader(part, in, head.header_ids);
  const int32_t object = in.object_index();

  UgComponentInstance instance;
  instance.objectIndex = object;
  instance.colour = IsUgUserColour(display.colour) ? ResolveUgColourId(UgColourId(display.colour)) : display.colour;
  instance.layer = display.layer;
  instance.font = display.font;
  instance.width = display.width;
  instance.refs = GetUgFieldRefs(head.fields, field_key::kHidingViews, object);
  // The hiding views of both fields end up in one list, and a view named in both appears twice.
  std::ranges::copy(GetUgFieldRefs(head.fields, field_key::kOtherHidingViews, object),
                    std::back_inserter(instance.refs));
  if (const UgFieldValue* edits = FindUgField(head.fields, field_key::kViewEdits, UgFieldKind::Ints)) {
    instance.items = ReadUgViewEdits(*edits, object);
  }
  const std::span<const double> range = GetUgFieldDoubles(head.fields, field_key::kEdgeRange);
  // Unless the field holds exactly two values, the range stays at zeros.
  if (range.size() == instance.range.size()) std::ranges::copy(range, instance.range.begin());
  return instance;
}

// Appends the objects of one class; `read_tail` reads what follows the display block.
template <typename ReadTail>
void ReadUgComponentInstances(UgPartContext& part, UgClassBlock block, std::string_view class_name,
                              ReadTail read_tail) {
  const UgClassTable& table = GetUgClassTable(part, block);
  const ObjectKind kind = GetUgClassKind(class_name);
  // The records are decoded with the table of their own block selected. The main block is selected
  // again after the loop, for whatever is read next.
  SelectUgPartTable(part, block);
  for (const int32_t object : ListUgObjectsOfClass(table, class_name)) {
    RecordCursor in = OpenUgClassRecord(part, table, object);
    // The reference holds until the table next grows, so the rest of the instance is filled in
    // within this round. The head must be read before the tail, as both move the same cursor.
    UgComponentInstance& instance = part.components->edge_ref_table.emplace_back(ReadInstanceHead(part, in));
    instance.id = GetUgObjectIdAt(object, table).value_or(0);
    instance.kind = kind;
    read_tail(in, instance);
  }
  SelectUgPartTable(part, UgClassBlock::Main);
}

void ReadEdgeTail(RecordCursor& in, UgComponentInstance& edge) {
  edge.bodyRef = in.Ref();
  edge.ownerRef = in.Ref();
}

void ReadOccurrenceTail(RecordCursor& in, UgComponentInstance& occurrence, const UgViewsByExtraObject& views) {
  const int32_t shift = UgOccurrenceReferenceShift();
  occurrence.bodyRef = in.Absolute(in.Ref());
  occurrence.ownerRef = in.Ref();
  occurrence.occurrenceRef = ShiftUgRef(in.Int(), shift);
  // The views of the edits are shifted before the lookup, while the hiding views below are looked
  // up as they are. A view that the map lacks keeps the number it was looked up by.
  for (UgViewEdit& edit : occurrence.items) edit.view = FindUgDrawingView(views, ShiftUgRef(edit.view, shift));
  for (int32_t& view : occurrence.refs) view = FindUgDrawingView(views, view);
}

// Gives the edges the identifiers by which the occurrences of an assembly name them.
void ResolveUgInstanceReferences(UgPartContext& part) {
  std::map<std::pair<int32_t, int32_t>, int32_t> extra_objects;
  for (const UgEdgeReference& link : part.tables->link_table) {
    // Of several links for the same section and edge, the first one counts.
    extra_objects.emplace(std::pair(link.section_key, link.edge_id), link.extra_object);
  }
  for (UgComponentInstance& edge : part.components->edge_ref_table) {
    const auto found = extra_objects.find({edge.bodyRef, edge.ownerRef});
    // An edge without a body section, or without a link, keeps the identifier from the class
    // table.
    if (edge.bodyRef == 0 || found == extra_objects.end()) continue;
    // A link with section 40, edge 7 and extra object 900 gives the edge with `bodyRef` 40 and
    // `ownerRef` 7 the identifier that 900 stands for in the model block. If that block's list
    // lacks 900, the old identifier stays.
    edge.id = FindUgExtraObject(part, UgClassBlock::Model, found->second).value_or(edge.id);
  }
}

}  // namespace

void BuildUgComponentInstanceTable(UgPartContext& part) {
  // With this option the instance table, the index and the map of views are all left unfilled.
  if (CurrentOptions().ug.read_2d == 1) return;
  ReadUgComponentInstances(part, UgClassBlock::Main, "SOLID_edge", ReadEdgeTail);
  ResolveUgInstanceReferences(part);

  // `views` refers to the map stored in the context, not to a copy, so that map must stay in place
  // while the occurrences are read.
  const UgViewsByExtraObject& views = part.components->drawing_views = MapUgDrawingViews();
  const auto read_tail = [&views](RecordCursor& in, UgComponentInstance& occurrence) {
    ReadOccurrenceTail(in, occurrence, views);
  };
  ReadUgComponentInstances(part, UgClassBlock::Occurrences, "OCC_entity_occurrence", read_tail);
  ReadUgComponentInstances(part, UgClassBlock::Occurrences, "OCC_shadow_entity_occ", read_tail);

  UgComponentTables& tables = *part.components;
  for (size_t i = 0; i < tables.edge_ref_table.size(); ++i) {
    // Edges and occurrences share this index, although `bodyRef` means a section for the former
    // and a part occurrence for the latter. The values 12, 30, 12 give places 0 and 2 under 12,
    // and place 1 under 30.
    tables.edges_by_body[tables.edge_ref_table[i].bodyRef].push_back(i);
  }
}

}  // namespace ostrel
