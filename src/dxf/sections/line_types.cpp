// The LTYPE table, which gains a record for each line type that a file uses.
#include "dxf/sections/line_types.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/symbol_table.h"

namespace ostrel {
namespace {

// Builds the line type table while the entities and layers are being written. WriteLinetypeGroup
// puts a name into the caller's stream and has WriteLtypeTable append the matching record to
// `linetype_table`, once per type, with `file.linetypes` as the memory of what is there. The table
// stays open until WriteDxfLayersAndBody ends it.
struct LinetypePattern {
  std::string_view name;
  std::string_view description;
  // Has to agree with the number of filled places in `dashes`, since it is written as it stands
  // and not counted.
  std::string_view dash_count;
  // The sum of the dashes and gaps without their signs: DASHED has 0.5 + 0.25 = 0.75.
  std::string_view length;
  std::array<std::string_view, 6> dashes;  // a negative length is a gap; the places that are not used are empty
};

// In the order of `DxfLinetype`.
constexpr LinetypePattern kPatterns[] = {
    {"CONTINUOUS", "Solid ligne", "   0", "   0.0", {}},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "   2", "   0.75", {"   0.5", "   -0.25"}},
    {"PHANTOM",
     "______  __  __  ______  __  __  ______  __  _",
     "   6",
     "   2.5",
     {"   1.25", "   -0.25", "   0.25", "   -0.25", "   0.25", "   -0.25"}},
    {"AXES",
     "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____",
     "   4",
     "   2.0",
     {"   1.25", "   -0.25", "   0.25", "   -0.25"}},
    {"DOT", ". . . . . . . . . . . . . . . . . . . . . . . .", "   2", "   0.25", {"   0.0", "   -0.25"}},
};

// Stands for a pattern taken from the block or the layer, so it has no dashes and a length of
// zero.
constexpr FixedGroup kInheritedPattern[] = {{70, "    64"}, {3, ""}, {72, "    65"}, {73, "     0"}, {40, "0.0"}};

// Counts from Continuous, which gets index 0. The enumerators must be consecutive and in step with
// the array, and the argument must be one of them.
const LinetypePattern& PatternOf(DxfLinetype linetype) {
  return kPatterns[static_cast<int>(linetype) - static_cast<int>(DxfLinetype::Continuous)];
}

void WriteLinetypeHead(DxfStream& out, std::string_view name) {
  WriteRecordHead(out, "LTYPE", "AcDbLinetypeTableRecord", name);
}

// R12 gets the head alone; above R12 the two inherited types come before those of the drawing.
void StartLinetypeTable(DxfStream& out) {
  WriteTableHead(out, "LTYPE", "4");
  if (WritesR12()) return;
  for (const std::string_view name : {"BYBLOCK", "BYLAYER"}) {
    WriteLinetypeHead(out, name);
    WriteFixedGroups(out, kInheritedPattern);
  }
}

void WriteLinetypePattern(DxfStream& out, const LinetypePattern& pattern) {
  WriteGroup(out, group::kFlags, "   64");
  WriteGroup(out, group::table::kDescription, pattern.description);
  WriteGroup(out, group::table::kPatternAlignment, "   65");
  WriteGroup(out, group::table::kDashCount, pattern.dash_count);
  WriteGroup(out, group::table::kPatternLength, pattern.length);
  for (const std::string_view dash : pattern.dashes) {
    // The first empty place ends the pattern, so a gap in the array would cut off what follows.
    // CONTINUOUS writes no dash at all.
    if (dash.empty()) break;
    WriteGroup(out, group::table::kDashLength, dash);
    // R12 knows no kinds of dash, and its readers refuse a line type that gives one.
    if (!WritesR12()) WriteGroup(out, group::table::kDashKind, "   0");
  }
}

}  // namespace

// Keeps the result within the range that PatternOf can index.
DxfLinetype LinetypeOfCode(int code) {
  const auto linetype = static_cast<DxfLinetype>(code);
  return linetype >= DxfLinetype::Continuous && linetype <= DxfLinetype::Dotted ? linetype : DxfLinetype::Continuous;
}

std::string_view LinetypeName(DxfLinetype linetype) { return PatternOf(linetype).name; }

void WriteLtypeTable(DxfWriterContext& writer, DxfLinetype linetype) {
  DxfFileState& file = writer.file;
  if (std::ranges::find(file.linetypes, linetype) != file.linetypes.end()) return;
  // Must come before the push_back, as the empty list is the sign that the table isn't open yet.
  if (file.linetypes.empty()) StartLinetypeTable(file.linetype_table);
  file.linetypes.push_back(linetype);
  WriteLinetypeHead(file.linetype_table, LinetypeName(linetype));
  WriteLinetypePattern(file.linetype_table, PatternOf(linetype));
}

// The record goes to `linetype_table`, not to `out`, so it can't land in the middle of the record
// being written.
void WriteLinetypeGroup(DxfWriterContext& writer, DxfStream& out) {
  WriteGroup(out, group::kLinetype, LinetypeName(writer.current.linetype));
  WriteLtypeTable(writer, writer.current.linetype);
}

}  // namespace ostrel
