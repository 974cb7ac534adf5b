// Merged cells. One cell of a group lists the others; it is stretched over them, and they are drawn no more.

#pragma once

#include "nx/annotations/tables/tabular_grid.h"

namespace ostrel {

// The rows of the grid must be equally long.
void MergeUgTabularCells(UgTabularGrid& grid, const UgCellIndexMap& originals);

}  // namespace ostrel
