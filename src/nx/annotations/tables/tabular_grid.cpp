/*
 * Small helpers that read a cell's stored values, split its text and fill in the lettering it
 * starts from.
 */
#include "nx/annotations/tables/tabular_grid.h"

namespace ostrel {

double GetUgCellAttribute(const UgTableCell& cell, size_t attribute) {
  return attribute < cell.attributes.size() ? cell.attributes[attribute] : 0.0;
}

std::vector<std::string> SplitUgTextLines(std::string_view text) {
  std::vector<std::string> lines;
  // Each step passes the last line and its line feed: "a\nb" starts lines at 0 and 2, then stops
  // at 4.
  for (size_t start = 0; start < text.size(); start += lines.back().size() + 1) {
    lines.emplace_back(text.substr(start, text.find('\n', start) - start));
  }
  return lines;
}

UgTextRun MakeUgCellRun(double height, int32_t colour) {
  return {.height = height,
          .size = height,
          .colour = colour,
          .factor1 = 1.0,
          .factor2 = 1.0,
          .factor3 = 1.0,
          .spacing = 1.5};
}

}  // namespace ostrel
