// The leaders, lines and arcs of an annotation's record, as parts of its symbol.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nx/partfile/object_kind.h"
#include "records/annotations.h"

namespace ostrel {

struct UgObjectRecord;

// Replaces the symbol's leaders by one for each arrow of the record, and gives it the object's index as its id. A
// record without arrows adds its lines instead. `kind` is the object's.
void ConvertRecordSegments(int32_t object, const UgObjectRecord& record, ObjectKind kind, st_symbol& symbol);

// The arrowhead of one end of the record, followed by the points of a line after its first. The line lies in the plane
// of the annotation, the result on the sheet. Null for fewer than two points.
Ref<st_leader_terminator> MakeLeaderTerminator(const st_polyline& line, const UgObjectRecord& record, size_t end);

void AddRecordLinesToSymbol(const UgObjectRecord& record, ObjectKind kind, st_symbol& symbol);

// The arcs and the centre lines of a weld or a frame. They come before the items that the symbol has.
void AddRecordArcsToSymbol(st_symbol& symbol, const UgObjectRecord& record);

}  // namespace ostrel
