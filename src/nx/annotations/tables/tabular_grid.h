// A section of a tabular note in memory: a grid of cells that know their corners, their text and their edges.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "nx/records/object_record.h"
#include "util/geometry.h"

namespace ostrel {

// A grid is as large as its rows times its columns, which a few bytes can make huge. No sheet has room for this many.
inline constexpr size_t kMostUgTableCells = 1 << 16;

inline bool FitsUgTable(size_t rows, size_t columns) { return columns == 0 || rows <= kMostUgTableCells / columns; }

// The justification codes of a cell. Top, middle and bottom have the same numbers.
inline constexpr int32_t kUgCellLeft = 1;
inline constexpr int32_t kUgCellCentre = 2;
inline constexpr int32_t kUgCellRight = 3;

struct UgTabularCell {
  // The first boundary is the upper one, and a boundary starts on the left.
  Zel_Point3D firstStart;
  Zel_Point3D firstEnd;
  Zel_Point3D secondStart;
  Zel_Point3D secondEnd;

  int32_t objectIndex = 0;
  UgTableCell stored;              // what the cell's object says of its text and its edges
  std::vector<std::string> lines;  // of its text; at least one unless it has none
  UgTextRun run;                   // the lettering, not yet placed

  bool absorbed = false;           // another cell covers it
  std::vector<int32_t> mergeList;  // the cells that it covers and has not taken in yet
};

using UgTabularRow = std::vector<UgTabularCell>;
using UgTabularGrid = std::vector<UgTabularRow>;

// From the object of a cell to the one that it stands for: itself, or the cell that a shadow cell repeats.
using UgCellIndexMap = std::unordered_map<int32_t, int32_t>;

// 0 for an attribute that the cell does not store.
double GetUgCellAttribute(const UgTableCell& cell, size_t attribute);

// The lines between the line feeds of a text. A final line feed begins no further line.
std::vector<std::string> SplitUgTextLines(std::string_view text);

// Upright lettering of this height with the spacing of a table.
UgTextRun MakeUgCellRun(double height, int32_t colour);

}  // namespace ostrel
