/*
 * Turns one section of a table into lines and texts in a geometric set. The columns and then the
 * rows of the section say which object stands where in a grid, and where its boundaries run. From
 * these the cells get their corners, each listed object is read into its cell, and the entity
 * writer takes the grid with a map from each cell object to its related one. Last, one
 * transformation scales the set and shifts it by the corner that the section names. The grid must
 * keep its size while cells are read, since an index holds pointers into it.
 */
#include "nx/annotations/tables/tabular_note.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "nx/annotations/pmi/view_projection.h"
#include "nx/annotations/tables/cell_text.h"
#include "nx/annotations/tables/table_entities.h"
#include "nx/annotations/tables/tabular_grid.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/units.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

// The values of a section's `corner` other than the top left one.
constexpr int32_t kTopRight = 2;
constexpr int32_t kBottomLeft = 3;
constexpr int32_t kBottomRight = 4;

// Both offset lists start at 0 and get one entry for each column or row, so they are one longer
// than the grid, and their last entry is the far edge of the table.
struct SectionLayout {
  UgTabularGrid grid;
  std::vector<int32_t> cell_order;  // the cells as the columns list them, then those that only a row lists
  // The boundaries, from the top left corner. A column or row stores where it ends.
  std::vector<double> column_offsets{0.0};
  std::vector<double> row_offsets{0.0};
};

// False when a column has more cells than the section has rows.
bool ReadColumns(const UgTableSection& section, SectionLayout& layout) {
  for (size_t column = 0; column < section.columns.size(); ++column) {
    const UgObjectRecord record = ReadUgObject(section.columns[column]);
    // Tested before the loop below writes, since the positions in the row list index the grid
    // directly. A shorter list is accepted: the places it leaves out keep object 0 unless a row
    // names them.
    if (record.rowList.size() > section.rows.size()) return false;
    layout.column_offsets.push_back(record.cellSize[UgObjectRecord::kCellOffset]);
    for (size_t row = 0; row < record.rowList.size(); ++row) layout.grid[row][column].objectIndex = record.rowList[row];
    layout.cell_order.insert(layout.cell_order.end(), record.rowList.begin(), record.rowList.end());
  }
  return true;
}

// Where a row and a column disagree about a cell, the row holds.
void ReadRows(const UgTableSection& section, SectionLayout& layout) {
  const size_t cell_count = section.rows.size() * section.columns.size();
  std::unordered_set<int32_t> listed(layout.cell_order.begin(), layout.cell_order.end());
  for (size_t row = 0; row < section.rows.size(); ++row) {
    const UgObjectRecord record = ReadUgObject(section.rows[row]);
    layout.row_offsets.push_back(record.cellSize[UgObjectRecord::kCellOffset]);
    for (size_t column = 0; column < record.rowList.size(); ++column) {
      const int32_t cell = record.rowList[column];
      // A row may list more cells than the section has columns. The surplus has no place in the
      // grid, but can still join the order, so that its related object becomes known.
      if (column < section.columns.size()) layout.grid[row][column].objectIndex = cell;
      // The size is tested first, so rows cannot push the order past the number of places in the
      // grid. The set keeps out a cell that is in the order already.
      if (layout.cell_order.size() < cell_count && listed.insert(cell).second) layout.cell_order.push_back(cell);
    }
  }
}

std::optional<SectionLayout> ReadLayout(const UgTableSection& section) {
  // Tested before the grid is allocated. A section of 300 rows and 300 columns would need 90000
  // cells, more than the limit of 65536, and gives no layout.
  if (section.columns.empty() || section.rows.empty() || !FitsUgTable(section.rows.size(), section.columns.size())) {
    return std::nullopt;
  }
  SectionLayout layout{.grid = UgTabularGrid(section.rows.size(), UgTabularRow(section.columns.size()))};
  if (!ReadColumns(section, layout)) return std::nullopt;
  ReadRows(section, layout);
  return layout;
}

void SetCorners(SectionLayout& layout, const Zel_Point3D& top_left) {
  const auto corner = [&](size_t row, size_t column) {
    // Row offsets are added to y with the sign they are stored with. With column offsets 0, 40 and
    // 100 and a top left corner at x 10, the second column runs from 50 to 110.
    return top_left + Zel_Vector3D(layout.column_offsets[column], layout.row_offsets[row], 0.0);
  };
  for (size_t row = 0; row < layout.grid.size(); ++row) {
    for (size_t column = 0; column < layout.grid[row].size(); ++column) {
      UgTabularCell& cell = layout.grid[row][column];
      cell.firstStart = corner(row, column);
      cell.firstEnd = corner(row, column + 1);
      cell.secondStart = corner(row + 1, column);
      cell.secondEnd = corner(row + 1, column + 1);
    }
  }
}

// The first cell of each object, row by row.
using CellIndex = std::unordered_map<int32_t, UgTabularCell*>;

CellIndex IndexCells(UgTabularGrid& grid) {
  CellIndex cells;
  for (UgTabularRow& row : grid) {
    for (UgTabularCell& cell : row) cells.emplace(cell.objectIndex, &cell);
  }
  return cells;
}

UgTabularCell* FindUgTabularCell(const CellIndex& cells, int32_t object) {
  const auto found = cells.find(object);
  return found == cells.end() ? nullptr : found->second;
}

UgCellIndexMap ReadCells(SectionLayout& layout) {
  const CellIndex cells = IndexCells(layout.grid);
  UgCellIndexMap originals;
  for (const int32_t object : layout.cell_order) {
    UgObjectRecord record = ReadUgObject(object);
    // Noted before the search for a cell, so the map also covers an object without a place in the
    // grid, such as one that a row has replaced.
    originals[object] = record.relatedObject;
    UgTabularCell* cell = FindUgTabularCell(cells, object);
    if (!cell) continue;
    cell->stored = std::move(record.tableCell);
    // A working copy that can shrink while `stored` keeps the list as it was read. It is taken
    // from `stored` because the record's own cell has been moved away by now.
    cell->mergeList = cell->stored.mergeIds;
    PrepareUgCellText(*cell, record.colour);
  }
  return originals;
}

Zel_Point3D ReadAnchor(const UgObjectRecord& section) {
  const Zel_Point3D anchor = ReadUgObject(section.tableAnchor).point;
  // The corners of all cells are built on this point, so the projection has to come before them.
  return CurrentPart().sheet_mode == UgSheetMode::Model ? ProjectPointToView(section.viewId, anchor) : anchor;
}

// The table is laid out with its top left corner on the anchor. This brings the section's own corner there.
st_transformation MakePlacement(int32_t corner, const SectionLayout& layout) {
  st_transformation placement{.scale = CurrentPart().view_blanking_active ? 1.0 : GetUgUnitScale()};
  if (corner == kTopRight || corner == kBottomRight) placement.local_origin.x = -layout.column_offsets.back();
  if (corner == kBottomLeft || corner == kBottomRight) placement.local_origin.y = -layout.row_offsets.back();
  // The shift is in the units of the layout, so it must grow with the scale. A table 100 wide that
  // hangs on its top right corner shifts by -100, and at scale 2 by -200.
  placement.local_origin *= placement.scale;
  return placement;
}

}  // namespace

Ref<st_geometric_set> ConvertUgTabularNote(int32_t object) {
  Ref<st_geometric_set> set = st_new_geometric_set();
  if (!IsUgObjectOfKind(object, ObjectKind::TABNOT_section)) return set;
  const UgObjectRecord section = ReadUgObject(object);
  SetEntityColourAndLayer(section.colour, section.layer, *set);
  std::optional<SectionLayout> layout = ReadLayout(section.tableSection);
  if (!layout) return set;

  SetCorners(*layout, ReadAnchor(section));
  const UgCellIndexMap originals = ReadCells(*layout);
  set->elements = WriteUgTabularNoteEntities(section, layout->grid, originals);
  // The transformation works on what the set holds, so it comes after the elements are in place.
  st_transform_entity(MakePlacement(section.tableSection.corner, *layout), *set);
  return set;
}

}  // namespace ostrel
