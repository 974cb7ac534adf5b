// The decoded fields of an object record, and the look-ups by key through which the class readers take them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ostrel {

using UgFieldKey = std::uint32_t;

enum class UgFieldKind { Doubles = 1, Ints = 2, Strings = 3 };

// An integer kept at this size is never taken as relative. A packed null link takes one byte, as a relative link does,
// and is kept at this size so that it stays -1.
inline constexpr std::uint8_t kUgAbsoluteRefSize = 4;

// One field, or one column of a field whose elements are structured. Only the list of its kind holds values.
struct UgFieldValue {
  UgFieldKey key = 0;
  UgFieldKind kind = UgFieldKind::Ints;
  std::vector<double> doubles;
  std::vector<std::int32_t> ints;
  std::vector<std::uint8_t> sizes;  // The bytes that each integer took; empty when they all count as four.
  std::vector<std::optional<std::string>> strings;  // A layout may leave a text unset.

  std::size_t count() const { return doubles.size() + ints.size() + strings.size(); }
  std::size_t StoredSize(std::size_t index) const { return index < sizes.size() ? sizes[index] : 4; }

  // Integer `index` as a reference held by the given object: one stored in a single byte is relative to it.
  std::int32_t Ref(std::size_t index, std::int32_t object_index) const;
};

using UgFieldValueList = std::vector<UgFieldValue>;

// The last entry of that key and kind that holds values; null when there is none.
const UgFieldValue* FindUgField(const UgFieldValueList& fields, UgFieldKey key, UgFieldKind kind);

// The values of that entry; none when the field is missing. The spans point into `fields`.
std::span<const std::int32_t> GetUgFieldInts(const UgFieldValueList& fields, UgFieldKey key);
std::span<const double> GetUgFieldDoubles(const UgFieldValueList& fields, UgFieldKey key);
std::size_t GetUgFieldIntCount(const UgFieldValueList& fields, UgFieldKey key);

// The integers as references held by the given object, all made absolute.
std::vector<std::int32_t> GetUgFieldRefs(const UgFieldValueList& fields, UgFieldKey key, std::int32_t object_index);

// An unset text comes out empty, and a stored empty text as one blank.
std::vector<std::string> GetUgFieldStrings(const UgFieldValueList& fields, UgFieldKey key);

// The text of a field that holds exactly one; otherwise empty.
std::string GetUgFieldString(const UgFieldValueList& fields, UgFieldKey key);

}  // namespace ostrel
