/*
 * Merges the grid first, since borders and cells are drawn from the stretched corner points, then
 * writes the two outer borders and the cells row by row, and hands over the gathered entities.
 */
#include "nx/annotations/tables/table_entities.h"

#include <utility>

#include "nx/annotations/tables/cell_text.h"
#include "nx/annotations/tables/merged_cells.h"
#include "nx/annotations/tables/table_output.h"

namespace ostrel {
namespace {

// A hidden column is narrower than this.
constexpr double kNarrowestCell = 0.001;

void WriteCell(const UgTabularCell& cell, UgTableOutput& output) {
  const UgTableCell& stored = cell.stored;
  // An absorbed or hidden cell, or one without attributes, draws no edges either. A cell that has
  // attributes but no text still does.
  if (cell.absorbed || stored.attributes.empty() || Distance(cell.firstStart, cell.firstEnd) < kNarrowestCell) return;
  WriteUgCellText(cell, output);
  if (stored.codes[UgTableCell::kSecondEdgeStyle] != 0) {
    output.AddLine(cell.secondStart, cell.secondEnd, stored.colours[0]);
  }
  if (stored.codes[UgTableCell::kEndEdgeStyle] != 0) output.AddLine(cell.firstEnd, cell.secondEnd, stored.colours[1]);
}

}  // namespace

OutputEntityList WriteUgTabularNoteEntities(const UgObjectRecord& section, UgTabularGrid& grid,
                                            const UgCellIndexMap& originals) {
  MergeUgTabularCells(grid, originals);
  UgTableOutput output(section);
  const Zel_Point3D& top_left = grid.front().front().firstStart;
  output.AddLine(top_left, grid.front().back().firstEnd, section.tableSection.colours[0]);
  output.AddLine(top_left, grid.back().front().secondStart, section.tableSection.colours[1]);
  for (const UgTabularRow& row : grid) {
    for (const UgTabularCell& cell : row) WriteCell(cell, output);
  }
  // A plain return of a member would copy the list.
  return std::move(output.entities);
}

}  // namespace ostrel
