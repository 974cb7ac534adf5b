// The elements of a member field are structured items: some doubles, texts and integers. They are decoded column by
// column, one entry of the field list for each.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "nx/partfile/field_values.h"
#include "nx/partfile/type_map.h"

namespace ostrel {

struct UgMemberColumn {
  UgFieldKind kind = UgFieldKind::Ints;
  std::size_t count = 0;            // The values of one element; 0 for a column that the type does not have.
  std::size_t room = 0;             // What the entry holds for each element, which may be more.
  std::uint64_t signed_values = 0;  // Bit i: integer i is in the signed coding. The bits repeat after 64 values.

  bool IsSigned(std::size_t index) const { return (signed_values >> (index % 64) & 1) != 0; }
};

struct UgMemberLayout {
  UgTypeCode type = UgTypeCode::None;
  std::array<UgMemberColumn, 3> column_slots;
  bool has_trailing_ref = false;

  std::span<const UgMemberColumn> columns() const {
    return {column_slots.begin(), std::ranges::find(column_slots, 0u, &UgMemberColumn::count)};
  }
};

// Null for a type whose layout is not known.
const UgMemberLayout* FindUgMemberLayout(UgTypeCode type);

}  // namespace ostrel
