// A LEADER object: the line from a symbol, along an elbow and through stored points to an arrowhead.
#pragma once

#include <cstdint>

#include "records/annotations.h"

namespace ostrel {

struct UgObjectRecord;

enum class UgElbow { GrowsWithSymbol, AsStored };

struct UgLabelLeader {
  Ref<st_leader_terminator> terminator;  // Null, as are the others, for a leader without points.
  Ref<st_polyline> extra_leader;         // Start, elbow and second point of a leader that lacks its first point.
  Ref<st_circle> circle;                 // About the end of the elbow, when the leader has one.
};

// Of the label, its plane, its `text` and its `symbolScale` count. Everything returned lies on the sheet.
UgLabelLeader ConvertSheetLabel(int32_t leader, const UgObjectRecord& label, UgElbow elbow = UgElbow::GrowsWithSymbol);

}  // namespace ostrel
