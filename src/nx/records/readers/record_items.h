// The items that class readers meet beyond the plain numbers of `RecordCursor`: texts, lists, type numbers.
//
// The counts come from the file. One below 1 gives an empty list, and the reading goes on. One that the rest of the
// part cannot hold ends the record: the cursor moves to the end of the part, where every read gives zero.

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "nx/partfile/record_cursor.h"
#include "nx/partfile/type_map.h"
#include "util/geometry.h"

namespace ostrel {

// Whether the current part is of that version level or a later one.
bool IsUgLevelAtLeast(int32_t level);

// A short of all ones stands in place of a block that is not there.
constexpr bool IsUgAbsentShort(int32_t value) { return (value & 0xffff) == 0xffff; }

// A reference in the integer coding. That coding has no null value: every one-byte form is relative.
inline int32_t ReadUgIntRef(RecordCursor& in) { return in.Absolute(in.Int()); }

// The same in the long reference coding.
inline int32_t ReadUgLongRef(RecordCursor& in) { return in.Absolute(in.Ref()); }

// A reference from the file, raised by a count of objects. It wraps around in place of overflowing.
constexpr int32_t ShiftUgRef(int32_t object, int32_t count) {
  return static_cast<int32_t>(static_cast<uint32_t>(object) + static_cast<uint32_t>(count));
}

// A reference from the occurrence block. The long packed forms count from the end of that block.
int32_t ReadUgRelativeRef(RecordCursor& in, int32_t directory_object_count);

Zel_Point3D ReadUgPoint3D(RecordCursor& in);

// The code of a stored type number in the current part; `None` for a class that has no code.
UgTypeCode UgTypeCodeOf(int32_t stored_number);

// Steps over a field of `count` bytes in the fixed-width coding. Packed, one of 2 or 4 bytes takes a single byte.
void SkipUgBytes(RecordCursor& in, size_t count);

// Steps over 16-bit words, which are packed as references are.
void SkipUgWords(RecordCursor& in, size_t count);

void SkipUgFloats(RecordCursor& in, size_t count);
std::vector<double> ReadUgFloats(RecordCursor& in, size_t count);

// A stored count, fit to allocate and loop by.
size_t CheckUgCount(RecordCursor& in, int32_t stored, size_t element_size = 1);

// `stored_count` numbers, each read by a function that takes the cursor or by a member of the cursor.
template <typename Read>
auto ReadUgList(RecordCursor& in, int32_t stored_count, Read read) {
  using Element = std::invoke_result_t<Read, RecordCursor&>;
  std::vector<Element> list(CheckUgCount(in, stored_count, in.packed() ? 1 : sizeof(Element)));
  for (Element& element : list) element = std::invoke(read, in);
  return list;
}

// A count and that many references, all in the integer coding.
std::vector<int32_t> ReadUgIntRefList(RecordCursor& in);

// An unsigned count and that many object references.
std::vector<int32_t> ReadUgRefList(RecordCursor& in);

// A count and that many references, all in the long reference coding.
std::vector<int32_t> ReadUgLongRefList(RecordCursor& in);

// `stored_length` bytes, as a text that ends at the first zero.
std::string ReadUgText(RecordCursor& in, int32_t stored_length);

// A flag byte and, unless it is 0, a length and the text.
std::string ReadUgFlaggedText(RecordCursor& in);

// A tag byte, and behind the given tag an integer length and the text. Any other tag stands for no text.
inline constexpr uint8_t kUgStringTag = 3;
inline constexpr uint8_t kUgTextTag = 4;
std::optional<std::string> ReadUgTaggedText(RecordCursor& in, uint8_t tag);

// A text behind a 16-bit length.
std::string ReadUgShortString(RecordCursor& in);

// A text behind a 32-bit length. A closing zero comes out as a blank, and a text of more than 2000 bytes as empty.
std::string ReadUgString(RecordCursor& in);

}  // namespace ostrel
