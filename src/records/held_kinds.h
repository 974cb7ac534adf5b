// Which kinds each select is meant to hold, and which of them its copy takes.

#pragma once

#include <algorithm>
#include <span>

#include "records/record.h"

namespace ostrel {

// A run of type codes, both ends included.
struct TypeRange {
  constexpr TypeRange(TypeCode only) : first(only), last(only) {}
  constexpr TypeRange(TypeCode from, TypeCode to) : first(from), last(to) {}

  TypeCode first;
  TypeCode last;
};

inline bool IsAmong(TypeCode type, std::span<const TypeRange> ranges) {
  return std::ranges::any_of(ranges, [type](TypeRange range) { return type >= range.first && type <= range.last; });
}

// Whether a drawing replica may hold that kind.
bool IsReplicatedKind(TypeCode held);

// Whether the copy of a record of the holder's kind takes along a held record of that kind.
bool CopyTakesHeldKind(TypeCode holder, TypeCode held);

// Writes a line to the trace stream when a select that is being freed holds a kind that it is not meant to hold.
void ReportUnexpectedHeldKind(const st_record& record);

}  // namespace ostrel
