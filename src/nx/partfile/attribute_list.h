// The user attributes of a part or of one of its objects: titled values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

enum class UgAttributeType { Integer = 1, Real = 2, Date = 3, NoValue = 4, String = 5, Reference = 6 };

struct UgAttributeEntry {
  UgAttributeType type = UgAttributeType::NoValue;
  std::string title;
  std::int32_t integer = 0;  // Of an integer attribute.
  double real = 0.0;         // Of a real or a reference attribute.
  std::string text;          // Of a date or a string attribute.
};

struct UgAttributeList {
  bool readFlag = false;
  std::vector<UgAttributeEntry> entries;
};

}  // namespace ostrel
