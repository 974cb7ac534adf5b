// The groups that open and close sections, symbol tables and table records.
#include "dxf/sections/symbol_table.h"

#include "dxf/dxf_version.h"
#include "dxf/group_codes.h"

namespace ostrel {

// Supplies the framing that the section and table writers share. Nothing here remembers what is
// open, so callers must pair each start with its end themselves.
void WriteSectionStart(DxfStream& out, std::string_view name) {
  WriteGroup(out, group::kType, "SECTION");
  WriteGroup(out, group::kName, name);
}

void WriteSectionEnd(DxfStream& out) { WriteGroup(out, group::kType, "ENDSEC"); }

void WriteTableHead(DxfStream& out, std::string_view table, std::string_view count) {
  WriteGroup(out, group::kType, "TABLE");
  WriteGroup(out, group::kName, table);
  WriteHandleGroup(out);
  WriteSubclassMarker(out, "AcDbSymbolTable");
  WriteGroup(out, group::table::kRecordCount, count);
}

void WriteTableEnd(DxfStream& out) { WriteGroup(out, group::kType, "ENDTAB"); }

// The general marker comes before the table's own, as the subclass order of the format demands.
// The handle is returned for records that others refer to, such as text styles; most callers drop
// it.
std::int64_t WriteRecordHead(DxfStream& out, std::string_view table, std::string_view marker, std::string_view name) {
  WriteGroup(out, group::kType, table);
  const std::int64_t handle = WriteHandleGroup(out);
  WriteSubclassMarker(out, "AcDbSymbolTableRecord");
  WriteSubclassMarker(out, marker);
  WriteGroup(out, group::kName, name);
  return handle;
}

}  // namespace ostrel
