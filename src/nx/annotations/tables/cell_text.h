// The text of one cell of a table. A cell stores no width for it, so each character gets a square, and the text is
// squeezed where that is more than the column has.

#pragma once

#include "nx/annotations/tables/table_output.h"
#include "nx/annotations/tables/tabular_grid.h"

namespace ostrel {

// Cuts the stored text into lines and sets the lettering, in the colour of the cell's object.
void PrepareUgCellText(UgTabularCell& cell, int32_t colour);

// Appends the frames and symbols of the text, its underline, and the text: justified as the cell says, and centred
// between its boundaries.
void WriteUgCellText(const UgTabularCell& cell, UgTableOutput& output);

}  // namespace ostrel
