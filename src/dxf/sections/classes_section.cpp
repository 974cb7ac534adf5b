// The CLASSES section, which is the same in every file above R12.
#include "dxf/sections/classes_section.h"

#include <string_view>

#include "dxf/group_codes.h"
#include "dxf/sections/symbol_table.h"

namespace ostrel {
namespace {

// What may be done with an object whose application is not loaded.
constexpr std::string_view kNoEdit = "        0";
// Values of group 90 are padded to nine places, as DXF files usually hold 32-bit integers. Keep
// the width when adding one.
constexpr std::string_view kErase = "        1";
constexpr std::string_view kAnyEdit = "      127";

// Values of group 281, padded to six places. An entity class has instances among the drawn
// entities, an object class in the OBJECTS section.
constexpr std::string_view kObject = "     0";
constexpr std::string_view kEntity = "     1";

// The fields stand in the order in which their groups are written. They are views of string
// literals, which live as long as the program, so nothing is copied or owned.
struct ClassRow {
  std::string_view record;
  std::string_view name;
  std::string_view application;
  std::string_view proxy_flags;
  std::string_view kind;
};

// The rows are written in this order. The raw strings keep the quotation marks as part of the
// application name, so "AutoCAD" goes out with them and ISM without; they are not a slip of C++
// quoting.
constexpr ClassRow kClasses[] = {
    {"LWPOLYLINE", "AcDbPolyline", R"("AutoCAD")", kNoEdit, kEntity},
    {"IMAGE", "AcDbRasterImage", "ISM", kAnyEdit, kEntity},
    {"OLE2FRAME", "AcDbOle2Frame", R"("")", kNoEdit, kEntity},
    {"HATCH", "AcDbHatch", R"("ACAD_SEDONA")", kNoEdit, kEntity},
    {"DICTIONARYVAR", "AcDbDictionaryVar", R"("AutoCAD")", kNoEdit, kObject},
    {"RASTERVARIABLES", "AcDbRasterVariables", "ISM", kNoEdit, kObject},
    {"IMAGEDEF", "AcDbRasterImageDef", "ISM", kNoEdit, kObject},
    {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", "ISM", kErase, kObject},
    {"IDBUFFER", "AcDbIdBuffer", R"("Acad")", kNoEdit, kObject},
    {"SPATIAL_FILTER", "AcDbSpatialFilter", R"("Acad")", kNoEdit, kObject},
    {"XRECORD", "AcDbXrecord", R"("<Built In>")", kNoEdit, kObject},
    {"SORTENTSTABLE", "AcDbSortentsTable", R"("AutoCAD")", kNoEdit, kObject},
    {"LAYER_INDEX", "AcDbLayerIndex", R"("Acad")", kNoEdit, kObject},
    {"SPATIAL_INDEX", "AcDbSpatialIndex", R"("Acad")", kNoEdit, kObject},
    {"OBJECT_PTR", "CAseDLPNTableRecord", R"("ASE-LPNTableRecord")", kErase, kObject},
    {"LAYOUT", "AcDbLayout", R"("AutoCAD 2000")", kErase, kObject},
    {"PLOTSETTINGS", "AcDbPlotSettings", R"("AutoCAD 2000")", kErase, kObject},
    {"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", R"("AutoCAD 2000")", kErase, kObject},
    {"ACDBPLACEHOLDER", "AcDbPlaceHolder", R"("AutoCAD 2000")", kErase, kObject},
    {"VBA_PROJECT", "AcDbVbaProject", R"("acadvba")", kErase, kObject},
    {"WIPEOUT", "AcDbWipeout", "WipeOut|AutoCAD Express Tool", kAnyEdit, kEntity},
    {"WIPEOUTVARIABLES", "AcDbWipeoutVariables", "WipeOut|AutoCAD Express Tool", kNoEdit, kObject},
    {"RTEXT", "RText", "RText|AutoCAD Express Tool", kNoEdit, kEntity},
    {"ARCALIGNEDTEXT", "AcDbArcAlignedText", "ATEXT|AutoCAD Express Tool", kNoEdit, kEntity},
};

}  // namespace

// The version is not tested here, so it is for the caller to leave the section out of an R12 file,
// which has no CLASSES. Nothing depends on the drawing: a class is declared whether or not it is
// used.
void WriteClassesSection(DxfStream& out) {
  WriteSectionStart(out, "CLASSES");
  for (const ClassRow& row : kClasses) {
    // Group 0 starts a new class, so it must come first; the groups up to the next one belong to
    // this row.
    WriteGroup(out, group::kType, "CLASS");
    WriteGroup(out, group::object_class::kRecordName, row.record);
    WriteGroup(out, group::object_class::kClassName, row.name);
    WriteGroup(out, group::object_class::kApplication, row.application);
    WriteGroup(out, group::object_class::kProxyFlags, row.proxy_flags);
    // Marks a class that was not loaded when the file was made. It is 0 for every row, so the
    // table has no column for it.
    WriteGroup(out, group::object_class::kWasProxy, "     0");
    WriteGroup(out, group::object_class::kIsEntity, row.kind);
  }
  WriteSectionEnd(out);
}

}  // namespace ostrel
