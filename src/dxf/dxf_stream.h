// Group output. A DXF file is a run of groups, each a code on one line and a value on the next.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "util/geometry.h"

namespace ostrel {

// One piece of a DXF file. The pieces grow side by side in memory and are joined when the sheet is complete.
struct DxfStream {
  std::string text;
  // DXF cannot spell a number that is not finite. Such a number is not written: it is counted here, and the drawing
  // walk leaves out the entity that it belongs to. Any count that is left when the file is joined is a fault.
  std::int64_t refused_numbers = 0;
};

// A group whose value does not depend on the drawing.
struct FixedGroup {
  int code;
  std::string_view value;
};

// Writes the value without its trailing blanks, of which a value that holds nothing else keeps one. A line break or a
// zero byte inside the value would derail every reader, and is written as a blank.
void WriteGroup(DxfStream& out, int code, std::string_view value);

// Writes the value with the configured number of decimals. A value that is not finite is refused: the group is
// written as 0, and counted.
void WriteRealGroup(DxfStream& out, int code, double value);

// Writes the value with as few digits as give it back exactly, whatever the configured decimals: knots and weights
// that fewer decimals would merge must stay distinct and in order. A value that is not finite is refused, as above.
void WriteExactRealGroup(DxfStream& out, int code, double value);

// Refuses, for a writer that finds the numbers of its entity not finite before it writes any of them.
void RefuseNumber(DxfStream& out);

void WriteIntGroup(DxfStream& out, int code, std::int64_t value);

// Writes x under `code`, y under `code` + 10 and z under `code` + 20.
void WritePointGroups(DxfStream& out, int code, const Zel_Point3D& point);

// The same without z.
void WriteXyGroups(DxfStream& out, int code, const Zel_Point3D& point);

void WriteFixedGroups(DxfStream& out, std::span<const FixedGroup> groups);

// Handles come from one counter that lasts as long as the process. They are written with decimal digits, which readers
// take for hexadecimal ones: that keeps them distinct and in order, and nothing more is asked of a handle.
std::int64_t TakeHandle();

// The handle that `TakeHandle` gives next.
std::int64_t NextHandle();

// Writes group 5 with a new handle, and gives the handle.
std::int64_t WriteHandleGroup(DxfStream& out);

}  // namespace ostrel
