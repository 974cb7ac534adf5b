// The parameters of a material or a texture, as an object that the toolkit's bodies can carry.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "util/zel_info.h"

namespace ostrel {

struct NamedItemTable {
  Zel_String name;
  Zel_Array<NamedItemList> lists;
};

struct NamedItemGroup {
  Zel_String name;
  int32_t number = 0;
  Zel_String text;
  Zel_Array<NamedItemList> lists;
};

struct NamedItemGroupList {
  Zel_String name;
  Zel_Array<NamedItemGroup> groups;
  Zel_Array<NamedItemList> lists;
};

struct NamedItemOwner {
  Zel_String name;
  Zel_Array<NamedItemList> lists;
  Zel_SmartPtr<Zel_Object> extra;
};

// A copy owns its tables. The readers of NX parts fill the texts, the numbers and `tableA` only.
class UgRecordInfo : public Zel_Object {
 public:
  static constexpr int kClassId = 4022;

  bool IsA(int id) const override { return id == kClassId || Zel_Object::IsA(id); }

  Zel_String firstText;             // the name of the material
  std::array<double, 7> numbers{};  // its shading factors, and a texture's transparency as the fifth
  bool flagA = false;
  bool flagB = false;
  std::optional<Zel_Array<int32_t>> plainList;
  Zel_String secondText;                 // the text of a texture's pattern
  std::optional<NamedItemTable> tableA;  // how a texture is mapped
  std::optional<NamedItemGroupList> groupList;
  std::optional<NamedItemTable> tableB;
  std::optional<NamedItemTable> tableC;
  std::optional<NamedItemOwner> ownerTable;
};

}  // namespace ostrel
