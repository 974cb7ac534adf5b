/*
 * Lays out the text of a table cell in two steps. PrepareUgCellText fills the cell's lines and
 * run; WriteUgCellText needs both, and writes nothing when there are no lines. Writing fits the
 * run to the column in the plane of the table, then converts a copy that may be placed through the
 * output's plane, so that frames and underline can still go by the fitted run. The pairing
 * counters of the text carry over from cell to cell, so the order of calls matters.
 */
#include "nx/annotations/tables/cell_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "nx/annotations/text/annotation_text.h"
#include "nx/annotations/text/drafting_text.h"
#include "nx/annotations/text/text_frames.h"
#include "nx/annotations/text/text_lines.h"
#include "nx/annotations/text/text_measure.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

struct TextSize {
  size_t cells = 0;        // of its longest segment
  size_t line_breaks = 0;  // codes and line feeds alike
};

// Line feeds become codes first, so that the parser reports both kinds of break as `newLine`. Two
// segments that measure 2 and 4, with one break between them, give 4 cells and 1 line break. The
// length of the whole text counts when every segment measures 0.
TextSize MeasureCellText(std::string_view stored, double height) {
  const size_t longest_line = GetUgTextMaxLineLength(stored, height);
  TextSize size;
  for (const UgTextSegment& segment : ParseUgText(ConvertUgNewlinesToCodes(stored))) {
    size.cells = std::max(size.cells, GetUgTextMaxLineLength(segment.text, height));
    if (segment.newLine) ++size.line_breaks;
  }
  if (size.cells == 0) size.cells = longest_line;
  return size;
}

// The cell's run with its width and its position in the plane of the table.
UgTextRun FitRunIntoCell(const UgTabularCell& cell) {
  UgTextRun run = cell.run;
  const double width = Distance(cell.firstStart, cell.firstEnd);
  const double margin = run.height / 2;
  const TextSize size = MeasureCellText(cell.stored.text, run.height);
  run.width = static_cast<double>(size.cells) * run.height;
  // With a column 50 wide and a height of 4 the margin is 2: 10 cells need 40 and keep it, while
  // 15 would need 60 and are squeezed to 48.
  if (std::abs(width - margin) < run.width) run.width = width - margin;

  run.x = cell.secondStart.x;
  // In a column of 50, a run 40 wide with a margin of 2 starts 2 from the left boundary when left,
  // 5 when centred and 10 when right.
  switch (cell.stored.codes[UgTableCell::kHorizontalJustification]) {
    case kUgCellLeft:
      run.x += margin;
      break;
    case kUgCellCentre:
      run.x += (width - run.width) / 2;
      break;
    case kUgCellRight:
      run.x += width - run.width;
      break;
    default:
      run.x -= run.width;
  }
  const double room_above_and_below = Distance(cell.firstEnd, cell.secondEnd) - run.height;
  // Each break lifts the first line by a text height. In a cell 10 high, lettering of 4 with one
  // break starts 3 + 4 = 7 above the lower boundary.
  run.y = cell.secondStart.y + room_above_and_below / 2 + static_cast<double>(size.line_breaks) * run.height;
  return run;
}

// The least and the greatest x of the lines of a list.
std::pair<double, double> GetUgLineItemsBox(const OutputEntityList& list) {
  // Without a line the bounds stay infinite; the caller then has nothing to move.
  double least = std::numeric_limits<double>::infinity();
  double greatest = -least;
  for (const Ref<st_tagged_select>& item : list) {
    if (const st_line* line = HeldAs<st_line>(item)) {
      least = std::min({least, line->pnt.x, line->end_pnt.x});
      greatest = std::max({greatest, line->pnt.x, line->end_pnt.x});
    }
  }
  return {least, greatest};
}

void ShiftSymbolsIntoCell(const UgTabularCell& cell, const OutputEntityList& symbols) {
  const auto [least, greatest] = GetUgLineItemsBox(symbols);
  const double free_width = std::abs(cell.firstEnd.x - cell.firstStart.x) - (greatest - least);
  // Brings lines that start left of the cell up to its edge. For a cell from x 10 to 50 and lines
  // from 4 to 14 this is 6, and the free width is 30, so centred lines move by 21 and lie from 25
  // to 35.
  double shift = std::max(cell.secondStart.x - least, 0.0);
  const int32_t justification = cell.stored.codes[UgTableCell::kHorizontalJustification];
  if (justification == kUgCellCentre) shift += free_width / 2;
  if (justification == kUgCellLeft) shift += free_width;
  for (const Ref<st_tagged_select>& item : symbols) {
    if (st_line* line = HeldAs<st_line>(item)) st_transform_entity({.local_origin = {shift, 0.0, 0.0}}, *line);
  }
}

}  // namespace

void PrepareUgCellText(UgTabularCell& cell, int32_t colour) {
  const UgTableCell& stored = cell.stored;
  if (stored.attributes.empty() || stored.text.empty()) return;
  cell.lines = SplitUgTextLines(stored.text);
  std::ranges::for_each(cell.lines, ConvertUgTextCharacters);
  cell.run = MakeUgCellRun(GetUgCellAttribute(stored, UgTableCell::kTextHeight), colour);
  cell.run.angle = GetUgCellAttribute(stored, UgTableCell::kTextAngle);
  const int32_t justification = stored.codes[UgTableCell::kHorizontalJustification];
  if (justification == kUgCellCentre) cell.run.justification = UgTextRun::kJustifyCentre;
  if (justification == kUgCellRight) cell.run.justification = UgTextRun::kJustifyRight;

  // Nothing resets the pairing counters between cells. A layout that is thrown away takes them past the first
  // underline, which would otherwise run on into the cells behind it.
  GetUgTextMaxLineLength(stored.text, cell.run.height);
  ParseUgText(stored.text);
  OutputEntityList symbols;
  ConvertUgDraftingText(cell.lines, cell.run, *st_new_composite_text(), &symbols);
}

void WriteUgCellText(const UgTabularCell& cell, UgTableOutput& output) {
  if (cell.lines.empty()) return;
  const UgTextRun in_plane = FitRunIntoCell(cell);
  UgTextRun run = in_plane;
  if (output.plane() && CurrentPart().annotation_mode < 1) PlaceUgTextRun(*output.plane(), run);

  Ref<st_composite_text> text = st_new_composite_text();
  OutputEntityList symbols;
  ConvertUgDraftingText(cell.lines, run, *text, &symbols);
  if (text->collected_text.empty()) return;
  ShiftSymbolsIntoCell(cell, symbols);

  UgObjectRecord record = ReadUgObject(cell.objectIndex);
  // Replaces the runs of the stored record by the fitted one, so that the frames are given the
  // cell's layout.
  record.textRuns = {in_plane};
  if (const Ref<st_geometric_set> frames = ConvertUgAnnotationTextFrames(record, *text, symbols)) {
    for (Ref<st_tagged_select>& item : frames->elements) AppendOutputEntity(output.entities, std::move(item));
  }
  if (cell.stored.codes[UgTableCell::kUnderline] != 0) {
    // AddLine maps its ends through the plane itself, so it must be given the run that has not
    // been placed.
    output.AddLine(in_plane.position(), in_plane.position() + kUnitX * in_plane.width);
  }
  AppendOutputEntity(output.entities, st_new_tagged_select(std::move(text)));
}

}  // namespace ostrel
