/*
 * Draws a table that is stored as one object with lists of sizes and cells. The sizes are summed
 * to boundaries and drawn as lines from the anchor, then each cell's text is laid out by its own
 * stored position and width and added to the same list. The grid goes first, because the step that
 * sets the layer runs over the entire list. The texts do not depend on the grid: they are drawn
 * even when it has too many cells to be drawn itself.
 */
#include "nx/annotations/tables/tabular_note_entity.h"

#include <numeric>
#include <utility>

#include "nx/annotations/tables/tabular_grid.h"
#include "nx/annotations/text/drafting_text.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

// The attributes of this form's cells. The position is measured from the table's anchor.
constexpr size_t kHeight = 3;
constexpr size_t kX = 5;
constexpr size_t kY = 6;
constexpr size_t kWidth = 9;

// 0, and the sums of the first one, two, ... sizes.
std::vector<double> Boundaries(const std::vector<double>& sizes) {
  // The first entry stays 0 and the sums fill the rest, so sizes 10, 20 and 5 give 0, 10, 30 and
  // 35, and no sizes give a single 0.
  std::vector<double> sums(sizes.size() + 1);
  std::partial_sum(sizes.begin(), sizes.end(), sums.begin() + 1);
  return sums;
}

// The upper edges of all cells, then their left edges.
void DrawGrid(const UgObjectRecord& table, const Zel_Point3D& anchor, OutputEntityList& list) {
  const size_t rows = table.tableArrays.heights.size();
  const size_t columns = table.tableArrays.widths.size();
  if (!FitsUgTable(rows, columns)) return;
  const std::vector<double> right = Boundaries(table.tableArrays.widths);
  const std::vector<double> down = Boundaries(table.tableArrays.heights);
  const auto corner = [&](size_t row, size_t column) { return anchor + Zel_Vector3D(right[column], -down[row], 0.0); };
  for (size_t row = 0; row < rows; ++row) {
    for (size_t column = 0; column < columns; ++column) {
      AddOutputLine(table.colour, corner(row, column), corner(row, column + 1), list);
    }
  }
  for (size_t column = 0; column < columns; ++column) {
    for (size_t row = 0; row < rows; ++row)
      AddOutputLine(table.colour, corner(row, column), corner(row + 1, column), list);
  }
  for (const Ref<st_tagged_select>& line : list) line->entity->header.layer = table.layer;
}

// How much of the text's width lies left of its stored position, or how much of its height above it.
double ShareBefore(int32_t justification) {
  // A code other than left or centre counts as right, or as bottom when the code is a vertical
  // one.
  return justification == kUgCellLeft ? 0.0 : justification == kUgCellCentre ? 0.5 : 1.0;
}

void DrawCellText(const UgTableCell& cell, int32_t colour, const Zel_Point3D& anchor, OutputEntityList& list) {
  if (cell.attributes.empty()) return;
  UgTextRun run = MakeUgCellRun(GetUgCellAttribute(cell, kHeight), colour);
  run.width = GetUgCellAttribute(cell, kWidth);
  // A centred text of width 30 starts 15 to the left of its stored x.
  run.x = anchor.x + GetUgCellAttribute(cell, kX) -
          run.width * ShareBefore(cell.codes[UgTableCell::kHorizontalJustification]);
  // The run is placed by its lower edge. A text of height 4 goes down by 4 when it hangs from the
  // top, by 2 in the middle and by 0 at the bottom.
  run.y = anchor.y + GetUgCellAttribute(cell, kY) -
          run.height * (1.0 - ShareBefore(cell.codes[UgTableCell::kVerticalJustification]));

  Ref<st_composite_text> text = st_new_composite_text();
  // The text goes in as one line and is fitted to the stored width, where 0 leaves it unstretched.
  // The null says that no symbols are drawn.
  ConvertUgDraftingText({&cell.text, 1}, run, *text, nullptr);
  if (!text->collected_text.empty()) AppendOutputEntity(list, st_new_tagged_select(std::move(text)));
}

}  // namespace

Ref<st_geometric_set> ConvertUgTabularNoteEntity(int32_t object) {
  Ref<st_geometric_set> set = st_new_geometric_set();
  if (!IsUgObjectOfKind(object, ObjectKind::TABNOT_entity)) return set;
  const UgObjectRecord table = ReadUgObject(object);
  const Zel_Point3D anchor = ReadUgObject(table.tableAnchor).point;
  DrawGrid(table, anchor, set->elements);
  for (const int32_t cell : table.tableArrays.cells) {
    DrawCellText(ReadUgObject(cell).tableCell, table.colour, anchor, set->elements);
  }
  return set;
}

}  // namespace ostrel
