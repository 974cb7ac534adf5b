// The records of a class block, reached through its class table. The object table is built from these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"

namespace ostrel {

const UgClassTable& GetUgClassTable(const UgPartContext& part, UgClassBlock block);

// A cursor on the record of an object. The record ends where the next begins, the last one with the part.
RecordCursor OpenUgClassRecord(const UgPartContext& part, const UgClassTable& table, int32_t object);

// A cursor on the record of an entry of the object table; nothing without an entry.
std::optional<RecordCursor> OpenUgObjectRecord(const UgPartContext& part, int32_t object);

// The indices of the objects of a class, or of the first class of that name.
std::vector<int32_t> ListUgObjectsOfClass(const UgClassDef& definition);
std::vector<int32_t> ListUgObjectsOfClass(const UgClassTable& table, std::string_view class_name);

// How many objects that class has; 0 when the table lacks it.
int32_t GetUgClassObjectCount(std::string_view class_name, const UgClassTable& table);

// The types with which the display blocks of some classes open.
enum class UgObjectType { Point = 2, Line = 3, Arc = 5, Conic = 6, Spline = 9, View = 60 };

// Reads the head of a record whose display block is known to hold `type`, and moves on to that block. False when
// the field list does not end as it should or the fields cannot be decoded; what was read stays in `head`.
bool ReadUgTypedRecordHead(const UgPartContext& part, RecordCursor& in, UgObjectType type, UgRecordHead& head);

// The first integer of a field as a reference held by `object`; 0 when the field is missing.
int32_t GetUgFieldRef(const UgFieldValueList& fields, UgFieldKey key, int32_t object);

}  // namespace ostrel
