// The records of SOLID_body and SOLID_face objects, which tie an object to its geometry in an embedded section.
#pragma once

#include <cstdint>
#include <span>

#include "nx/partfile/field_values.h"
#include "nx/partfile/record_cursor.h"
#include "nx/partfile/sections.h"

namespace ostrel {

enum class UgSolidKind { Face, Body };

// The object type in the display block of both.
inline constexpr std::int32_t kUgSolidObjectType = 70;

// Reads a whole record into `entry` and `fields`. False when it is not understood; the fields read until then stay.
bool ReadUgSolidRecord(const UgPartContext& part, RecordCursor in, UgSolidKind kind, UgSolidEntry& entry,
                       UgFieldValueList& fields);

// Reads from the header sub-records on. False, with `entry` untouched, when the display block is not a solid's.
bool DecodeUgSolidHeader(const UgPartContext& part, RecordCursor in, UgSolidKind kind, UgSolidEntry& entry,
                         std::span<const std::int32_t> header_ids = {});

}  // namespace ostrel
