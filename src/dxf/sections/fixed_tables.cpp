// The symbol tables and the two standard blocks that every file above R12 holds, whatever the drawing.
#include "dxf/sections/fixed_tables.h"

#include <initializer_list>

#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"
#include "dxf/sections/symbol_table.h"

namespace ostrel {
namespace {

// Writes the tables and standard blocks whose content is nearly constant, so most values are
// ready-made text. Each table function writes head, records and end in one call, except
// WriteBlockRecordTable, which leaves its table open. Handles are taken as the records are
// written, and WriteStyleTable must run before WriteDimstyleTable, which needs the handle it
// returns.
constexpr std::string_view kZero = "     0";
constexpr std::string_view kOne = "     1";
// The block records and the blocks both take their names from these two constants, since a reader
// pairs a record with its block by name.
constexpr std::string_view kModelSpace = "*MODEL_SPACE";
constexpr std::string_view kPaperSpace = "*PAPER_SPACE";

// Codes ten apart are the coordinates of one point: 10 and 20 give the corner 0,0, and 11 and 21
// give 1,1, so this one viewport fills the display.
constexpr FixedGroup kActiveViewport[] = {
    {70, kZero},  {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"},  {12, "10.0"}, {22, "10.0"},
    {13, "0.0"},  {23, "0.0"}, {14, "1.0"}, {24, "1.0"}, {15, "10.0"}, {25, "10.0"}, {16, "0.0"},
    {26, "0.0"},  {36, "1.0"}, {17, "0.0"}, {27, "0.0"}, {37, "0.0"},  {40, "10.0"}, {41, "1.0"},
    {42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0.0"},  {71, kZero},  {72, "   100"},
    {73, kOne},   {74, kOne},  {75, kZero}, {76, kZero}, {77, kZero},  {78, kZero},
};

// No fixed height, no stretch, no slant, no mirroring.
constexpr FixedGroup kPlainTextStyle[] = {{70, kZero}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, kZero}, {42, "0.0"}};

// The value of the dimension variables with the codes `first` to `last`.
struct DimstyleRow {
  // Both ends are included: the row 45 to 48 becomes four groups with the same value.
  int first;
  int last;
  std::string_view value;
  // Left out where a value is no length or is zero, so that both units share it. A length has both
  // forms: 2.5 millimetres is 0.0984251 inches.
  std::string_view inch_value = value;
};

// DIMTIH, which keeps a text horizontal between the extension lines. The upright styles switch it off.
constexpr int kTextInsideHorizontal = 73;

// The rows are written in this order. The handle, the name and the text style are missing here
// because they differ from style to style or file to file; WriteDimstyle adds them.
constexpr DimstyleRow kDimstyleRows[] = {
    {70, 70, kZero},
    {3, 7, ""},
    {40, 40, "1.0"},
    {41, 41, "2.5", "0.0984251"},
    {42, 42, "0.625", "0.0246062"},
    {43, 43, "3.75", "0.1476377"},
    {44, 44, "1.25", "0.0492125"},
    {45, 48, "0.0"},
    {71, 72, kZero},
    {73, 74, kOne},
    {75, 78, kZero},
    {140, 141, "2.5", "0.0984251"},
    {142, 142, "0.0"},
    {143, 143, "0.0394", "0.0015511"},
    {144, 144, "1.0"},
    {145, 145, "0.0"},
    {146, 146, "1.0"},
    {147, 147, "0.625", "0.0246062"},
    {170, 170, kZero},
    {171, 171, "     2"},
    {172, 178, kZero},
    {270, 270, "     2"},
    {271, 272, "     4"},
    {273, 274, "     2"},
    {275, 275, kZero},
    {280, 282, kZero},
    {283, 283, kOne},
    {284, 286, kZero},
    {287, 287, "     3"},
    {288, 288, kZero},
};

// The handle is passed on because a dimension style refers to its text style by handle, not by
// name.
std::int64_t WriteTextStyle(DxfStream& out, std::string_view name, std::string_view font, std::string_view big_font) {
  const std::int64_t handle = WriteRecordHead(out, "STYLE", "AcDbTextStyleTableRecord", name);
  WriteFixedGroups(out, kPlainTextStyle);
  WriteGroup(out, group::table::kFontFile, font);
  WriteGroup(out, group::table::kBigFontFile, big_font);
  return handle;
}

// Builds its head by hand instead of calling WriteRecordHead, because the handle needs a group
// code of its own here: the usual code 5 is a dimension variable in this table, and the row 3 to 7
// writes it.
void WriteDimstyle(DxfStream& out, bool millimetres, bool upright, std::int64_t text_style_handle) {
  WriteGroup(out, group::kType, "DIMSTYLE");
  WriteIntGroup(out, group::table::kDimstyleHandle, TakeHandle());
  WriteSubclassMarker(out, "AcDbSymbolTableRecord");
  WriteSubclassMarker(out, "AcDbDimStyleTableRecord");
  WriteGroup(out, group::kName, DimstyleName(millimetres, upright));
  for (const DimstyleRow& row : kDimstyleRows) {
    const std::string_view value = millimetres ? row.value : row.inch_value;
    for (int code = row.first; code <= row.last; ++code) {
      // The test is made for each code, not for each row: the row 73 to 74 gives an upright style
      // 0 for code 73 and still 1 for code 74.
      WriteGroup(out, code, upright && code == kTextInsideHorizontal ? kZero : value);
    }
  }
  WriteIntGroup(out, group::table::kTextStyleHandle, text_style_handle);
}

// A table without records still gets its full head, with a handle, and its end.
void WriteEmptyTable(DxfStream& out, std::string_view table) {
  WriteTableHead(out, table, kZero);
  WriteTableEnd(out);
}

// The end follows the head at once, so the block holds no entities; those of the drawing go into
// the ENTITIES section.
void WriteStandardBlock(DxfStream& out, std::string_view name) {
  const auto write_head = [&](std::string_view type, std::string_view marker) {
    WriteGroup(out, group::kType, type);
    WriteHandleGroup(out);
    WriteSubclassMarker(out, "AcDbEntity");
    // Applies to BLOCK and ENDBLK alike, since both go through this lambda. A block that isn't in
    // paper space leaves the group out.
    if (name == kPaperSpace) WriteGroup(out, group::kPaperSpace, kOne);
    WriteGroup(out, group::kLayer, "0");
    WriteSubclassMarker(out, marker);
  };
  write_head("BLOCK", "AcDbBlockBegin");
  WriteGroup(out, group::kName, name);
  WriteGroup(out, group::kFlags, kZero);
  WritePointGroups(out, group::kPoint, {});
  WriteGroup(out, group::block::kSecondName, name);
  WriteGroup(out, group::block::kExternalPath, "");
  write_head("ENDBLK", "AcDbBlockEnd");
}

}  // namespace

void WriteVportTable(DxfStream& out) {
  WriteTableHead(out, "VPORT", kOne);
  WriteRecordHead(out, "VPORT", "AcDbViewportTableRecord", "*ACTIVE");
  WriteFixedGroups(out, kActiveViewport);
  WriteTableEnd(out);
}

// STANDARD and BIGFONT are always there, SIMPLEX only when the drawing used it. The result is thus
// the handle of BIGFONT or, with `simplex_used`, of SIMPLEX, and the dimension texts follow that
// choice. The flag has to be final by the time of the call.
std::int64_t WriteStyleTable(DxfStream& out, bool simplex_used) {
  WriteTableHead(out, "STYLE", kOne);
  WriteTextStyle(out, "STANDARD", "txt", "");
  std::int64_t last_handle = WriteTextStyle(out, kBigFontStyle, "txt", "bigfont");
  if (simplex_used) last_handle = WriteTextStyle(out, kSimplexStyle, "simplex", "");
  WriteTableEnd(out);
  return last_handle;
}

void WriteViewTable(DxfStream& out) { WriteEmptyTable(out, "VIEW"); }

void WriteUcsTable(DxfStream& out) { WriteEmptyTable(out, "UCS"); }

// ACAD is the name under which AutoCAD registers its own extended data.
void WriteAppidTable(DxfStream& out) {
  WriteTableHead(out, "APPID", kOne);
  WriteRecordHead(out, "APPID", "AcDbRegAppTableRecord", "ACAD");
  WriteGroup(out, group::kFlags, kZero);
  WriteTableEnd(out);
}

void WriteDimstyleTable(DxfStream& out, bool millimetres, std::int64_t text_style_handle) {
  // The count belongs to the subclass of every table, and readers take it before the table's own.
  WriteTableHead(out, "DIMSTYLE", kOne);
  if (WritesR2000()) WriteSubclassMarker(out, "AcDbDimStyleTable");
  // A file holds the styles of one unit only, so whoever names a style must ask DimstyleName with
  // the same `millimetres` as was given here.
  for (const bool upright : {false, true}) WriteDimstyle(out, millimetres, upright, text_style_handle);
  WriteTableEnd(out);
}

std::string_view DimstyleName(bool millimetres, bool upright) {
  if (millimetres) return upright ? "STANDARDV" : "STANDARD";
  return upright ? "STANDARDVINCH" : "STANDARDINCH";
}

// Writes no ENDTAB: WriteFixedTables puts that at the end of the `block_records` stream, which is
// joined on behind this one. A record added to that stream afterwards would fall outside the
// table.
void WriteBlockRecordTable(DxfStream& out) {
  WriteTableHead(out, "BLOCK_RECORD", kZero);
  WriteBlockRecord(out, kModelSpace);
  WriteBlockRecord(out, kPaperSpace);
}

// The number isn't padded: 7 gives "*D7" for a dimension and "*U7" for an inserted block.
std::string AnonymousBlockName(AnonymousBlockUse use, int number) {
  return (use == AnonymousBlockUse::Dimension ? "*D" : "*U") + std::to_string(number);
}

void WriteBlockRecord(DxfStream& out, std::string_view name) {
  WriteRecordHead(out, "BLOCK_RECORD", "AcDbBlockTableRecord", name);
}

void WriteModelSpaceBlock(DxfStream& out) { WriteStandardBlock(out, kModelSpace); }

void WritePaperSpaceBlock(DxfStream& out) { WriteStandardBlock(out, kPaperSpace); }

}  // namespace ostrel
