/*
 * Replaces the negative colour ids in a record, including those of its table cell, section and
 * text runs, with indices into the shared colour table.
 */
#include "nx/records/record_colours.h"

#include "nx/records/appearance/user_colours.h"
#include "nx/records/object_record.h"

namespace ostrel {

int32_t ResolveUgColourId(int32_t colour) {
  // Stored number 5 has the id -5, which is looked up; 0 and 7 come back unchanged.
  return colour < 0 ? GetColourIndex(FindUgUserColour(colour).value_or(UgColourComponents{})) : colour;
}

void ResolveUgRecordColours(UgObjectRecord& record) {
  for (int32_t* colour :
       {&record.colour, &record.lineStyle1.colour, &record.lineStyle2.colour, &record.lineStyle3.colour,
        &record.extraColour, &record.tableCell.colours[0], &record.tableCell.colours[1],
        &record.tableSection.colours[0], &record.tableSection.colours[1], &record.textColour}) {
    *colour = ResolveUgColourId(*colour);
  }
  for (UgTextRun& run : record.textRuns) run.colour = ResolveUgColourId(run.colour);
}

}  // namespace ostrel
