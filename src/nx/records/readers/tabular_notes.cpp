// Tabular notes and parts lists: sections of rows and columns, which list the cells.

#include <optional>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

constexpr size_t kPenValues = 3;  // colour, font and width

enum class SectionList { Columns, Rows, Pens };

// The lists of a section come in any order, and are told apart by what they name.
SectionList ListThatHolds(int32_t object) {
  switch (GetUgObjectKind(object)) {
    case ObjectKind::TABNOT_col:
    case ObjectKind::PLIST_callout_col:
    case ObjectKind::PLIST_general_col:
      return SectionList::Columns;
    case ObjectKind::TABNOT_row:
    case ObjectKind::PLIST_row:
      return SectionList::Rows;
    default:
      return SectionList::Pens;
  }
}

// A pen without a colour of its own stores -1.
int32_t PenColour(int32_t stored) { return stored == -1 ? 0 : UgColourId(stored); }

// A member, or 0 for none.
int32_t ReadMember(RecordCursor& in) {
  const bool packed_none = in.AtPackedNullRef();
  const int32_t stored = in.Int();
  if (packed_none || (!in.packed() && stored == -1)) return 0;
  return in.Absolute(stored);
}

std::vector<int32_t> ReadFlaggedRefs(RecordCursor& in) {
  return in.Flag() ? ReadUgList(in, in.StoredRef(), &RecordCursor::ObjectRef) : std::vector<int32_t>();
}

std::vector<double> ReadFlaggedDoubles(RecordCursor& in) {
  return in.Flag() ? ReadUgList(in, in.StoredRef(), &RecordCursor::Double) : std::vector<double>();
}

void ReadUgTableSectionList(RecordCursor& in, UgTableSection& section) {
  const int32_t count = in.Int();
  if (count < 1) return;
  RecordCursor first = in;
  const SectionList list = ListThatHolds(ReadMember(first));
  if (list != SectionList::Pens) {
    (list == SectionList::Columns ? section.columns : section.rows) = ReadUgList(in, count, ReadMember);
    return;
  }
  std::vector<int32_t> pens = ReadUgList(in, count, &RecordCursor::Int);
  pens.resize(2 * kPenValues);
  section.colours = {PenColour(pens[0]), PenColour(pens[kPenValues])};
}

// Whether a list of columns only, or of rows only, begins at the cursor.
bool StartsMemberList(RecordCursor in) {
  if (in.Byte() != 1) return false;
  const int32_t count = in.Int();
  const SectionList list = ListThatHolds(ReadMember(in));
  if (count < 1 || list == SectionList::Pens) return false;
  for (int32_t member = 1; member < count; ++member) {
    const int32_t object = ReadMember(in);
    if (in.AtEnd() || (ListThatHolds(object) != list && !IsUgObjectOfKind(object, ObjectKind::PLIST_qty_col))) {
      return false;
    }
  }
  return true;
}

// The bytes between a section's anchor and its lists, in the formats where they are known.
std::optional<size_t> SectionSettingsSize(const UgPartContext& part) {
  constexpr int32_t kNx3FormatCode = 41;
  if (part.packed_coding && part.format_code == kNx3FormatCode) return 15;
  if (!part.packed_coding && part.format_code == kUgNewestFormatCode) return 74;
  return std::nullopt;
}

void ReadSectionLists(RecordCursor& in, UgTableSection& section) {
  bool any_list = false;
  for (int slot = 0; slot < 3 && (slot < 2 || any_list); ++slot) {
    if (!in.Flag()) continue;
    ReadUgTableSectionList(in, section);
    any_list = true;
  }
}

// The search passes over pens that stand first, so a third list is read only where it has the length of pens.
void SearchSectionLists(RecordCursor& in, UgTableSection& section) {
  while (!in.AtEnd() && !StartsMemberList(in)) in.Skip(1);
  for (int slot = 0; slot < 3 && !in.AtEnd(); ++slot) {
    const bool complete = !section.columns.empty() && !section.rows.empty();
    if (complete &&
        (in.PeekByte() != 1 || static_cast<size_t>(in.Peek(1).Int()) != kPenValues * section.columns.size())) {
      return;
    }
    if (in.Flag()) ReadUgTableSectionList(in, section);
  }
}

// A cell has two lists in front of its evaluated text. Either can name the cells that are merged with it.
void ReadMergeList(RecordCursor& in, UgTableCell& cell) {
  const std::vector<int32_t> cells = ReadFlaggedRefs(in);
  cell.mergeIds.insert(cell.mergeIds.end(), cells.begin(), cells.end());
}

void ReadCellEdge(RecordCursor& in, size_t edge, UgTableCell& cell) {
  cell.colours[edge] = PenColour(in.Int());
  cell.codes[UgTableCell::kSecondEdgeStyle + edge] = in.Int();
  in.SkipInts();
}

}  // namespace

void Read_TABNOT_entity(RecordCursor& in, UgObjectRecord& record) {
  record.tableAnchor = in.ObjectRef();
  in.SkipDoubles(10);
  record.tableArrays.widths = ReadFlaggedDoubles(in);
  record.tableArrays.heights = ReadFlaggedDoubles(in);
  ReadFlaggedDoubles(in);
  record.tableArrays.cells = ReadFlaggedRefs(in);
}

void Read_TABNOT_section(RecordCursor& in, UgObjectRecord& record) {
  ReadUgAnnotationAnchor(in, record);
  record.tableAnchor = std::exchange(record.anchorPoint, 0);
  if (const std::optional<size_t> settings = SectionSettingsSize(CurrentPart())) {
    in.Skip(*settings);
    ReadSectionLists(in, record.tableSection);
  } else {
    SearchSectionLists(in, record.tableSection);
  }
  SkipUgFloats(in, 3);
  in.SkipInts();
  in.Skip(1);
  if (!in.AtEnd()) record.tableSection.corner = static_cast<int8_t>(in.Byte());
}

void ReadUgTableRowOrColumn(RecordCursor& in, UgObjectRecord& record) {
  record.rowList = ReadFlaggedRefs(in);
  record.cellSize = {static_cast<double>(in.Ref()), in.Float(), in.Float()};
}

void Read_TABNOT_cell(RecordCursor& in, UgObjectRecord& record) {
  UgTableCell& cell = record.tableCell;
  if (IsUgLevelAtLeast(kUgLevelNx5)) in.SkipShorts();
  const std::string typed = ReadUgFlaggedText(in);
  ReadMergeList(in, cell);
  in.SkipInts(2);
  ReadMergeList(in, cell);
  const std::string evaluated = ReadUgFlaggedText(in);
  cell.text = evaluated.empty() ? typed : evaluated;
  // A list of bytes, which is stored as a text is, and four texts.
  for (int text = 0; text < 5; ++text) ReadUgFlaggedText(in);
  cell.attributes = ReadUgFloats(in, 9);
  in.SkipInts(3);
  ReadCellEdge(in, 0, cell);
  ReadCellEdge(in, 1, cell);
  in.SkipShorts();
  cell.codes[UgTableCell::kHorizontalJustification] = in.Byte();
  cell.codes[UgTableCell::kVerticalJustification] = in.Byte();
  record.relatedObject = in.object_index();
}

// A shadow cell repeats another, as the header of a table's later sections does.
void Read_TABNOT_shadow_cell(RecordCursor& in, UgObjectRecord& record) {
  if (IsUgLevelAtLeast(kUgLevelNx5)) in.SkipShorts();
  record.relatedObject = in.ObjectRef();
  record.tableCell = ReadUgObject(record.relatedObject).tableCell;
}

}  // namespace ostrel
