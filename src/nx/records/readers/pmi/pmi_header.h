// What the records of PMI annotations have in common.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "nx/partfile/record_cursor.h"
#include "nx/records/object_record.h"

namespace ostrel {

// Reads the leaders (`refs`), the annotation point (`anchorPoint`) and its position (`point`), the owner
// (`targetRef`, -1 for none), the symbol and text data (`linkedRef`, `labelValue2`) and the size of the text box
// (`originX`, `originY`).
void ReadUgPmiHeader(RecordCursor& in, UgObjectRecord& record);

// The sizes and the font of the annotation's own text, from its text data; nothing when it has none.
std::optional<UgTextRun> ReadUgPmiLettering(const UgObjectRecord& annotation);

// Behind the header stand two shorts or a reference, and from NX 4 on more items around them. None is kept.
void ReadUgPmiShortPair(RecordCursor& in);
void ReadUgPmiRef(RecordCursor& in);

// Steps over the settings that lie between the annotation point of a lightweight annotation and its own values.
void SkipUgLightweightHeader(RecordCursor& in);

// The name of a class of the main block; empty for a number that it does not have.
std::string_view GetUgClassNameByNumber(int32_t number);

// A decimals code from this value on means "without trailing zeros", as millimetre values are written.
inline constexpr int32_t kUgTrimmedDecimals = 1000;

}  // namespace ostrel
