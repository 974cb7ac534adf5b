// The groups that open and close sections, symbol tables and table records.
#pragma once

#include <cstdint>
#include <string_view>

#include "dxf/dxf_stream.h"

namespace ostrel {

void WriteSectionStart(DxfStream& out, std::string_view name);
void WriteSectionEnd(DxfStream& out);

// Readers size nothing by the count, so it need not be that of the records.
void WriteTableHead(DxfStream& out, std::string_view table, std::string_view count);
void WriteTableEnd(DxfStream& out);

// Opens a record, up to and including its name, and gives its handle.
std::int64_t WriteRecordHead(DxfStream& out, std::string_view table, std::string_view marker, std::string_view name);

}  // namespace ostrel
