// The symbol tables and the two standard blocks that every file above R12 holds, whatever the drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dxf/dxf_stream.h"

namespace ostrel {

inline constexpr std::string_view kBigFontStyle = "BIGFONT";
inline constexpr std::string_view kSimplexStyle = "SIMPLEX";

void WriteVportTable(DxfStream& out);

// Gives the handle of the last style written.
std::int64_t WriteStyleTable(DxfStream& out, bool simplex_used);

void WriteViewTable(DxfStream& out);
void WriteUcsTable(DxfStream& out);
void WriteAppidTable(DxfStream& out);

// The two dimension styles of the drawing's unit; their texts take the style with the given handle.
void WriteDimstyleTable(DxfStream& out, bool millimetres, std::int64_t text_style_handle);

// The name of one of those two styles.
std::string_view DimstyleName(bool millimetres, bool upright);

// The head and the two standard records. The table stays open for the records of the anonymous blocks.
void WriteBlockRecordTable(DxfStream& out);

// What places an anonymous block. Readers that draw a dimension anew from its own groups pass over the block that a
// DIMENSION names, which is why no other block may have a name of that kind.
enum class AnonymousBlockUse { Inserted, Dimension };

// "*U" or "*D" and the number, which no other block of the file has. R12 knows both.
std::string AnonymousBlockName(AnonymousBlockUse use, int number);

// The record of a block.
void WriteBlockRecord(DxfStream& out, std::string_view name);

void WriteModelSpaceBlock(DxfStream& out);
void WritePaperSpaceBlock(DxfStream& out);

}  // namespace ostrel
