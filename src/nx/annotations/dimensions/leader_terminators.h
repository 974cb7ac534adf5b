// The arrows of a label, of a section line, and of a dimension whose arc comes in two parts.
#pragma once

#include "nx/records/output_entities.h"
#include "records/annotations.h"

namespace ostrel {

struct UgObjectRecord;

// Which way the first arrowhead points. The second always has its stored angle.
enum class UgArrowDirection { AlongLeader, Stored };

// On the sheet.
struct UgLeaderTerminators {
  Ref<st_leader_terminator> first;   // Null when the record has no line or arc to run along.
  Ref<st_leader_terminator> second;  // Only with a first, and only for a record of exactly two arrows.
};

// `extra` is that of `CollectLeaderPieces`.
UgLeaderTerminators BuildLeaderTerminators(const UgObjectRecord& record, UgArrowDirection direction,
                                           OutputEntityList* extra = nullptr);

}  // namespace ostrel
