// Draws the grid of a table section: the border above and on the left, and each cell's text, lower and right edge.

#pragma once

#include "nx/annotations/tables/tabular_grid.h"
#include "nx/records/output_entities.h"

namespace ostrel {

// Merges the cells of the grid first. It must have at least one cell.
OutputEntityList WriteUgTabularNoteEntities(const UgObjectRecord& section, UgTabularGrid& grid,
                                            const UgCellIndexMap& originals);

}  // namespace ostrel
