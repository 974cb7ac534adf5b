// The fields of a node type as one stream stores them, and where their values are kept once read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/transmit/schema.h"

namespace ostrel::kernel {

// The values are the letters by which a schema names the types.
enum class FieldType : char {
  Byte = 'u',
  Character = 'c',
  Logical = 'l',
  Short = 'n',
  Utf16 = 'w',
  Integer = 'd',
  Pointer = 'p',
  Real = 'f',
  Interval = 'i',
  Triple = 'v',
  ChartPoint = 'h',
  Box = 'b',
};

// Throws for a letter that names no type.
FieldType FieldTypeOf(char letter);

// The doubles in one element; 0 for the types that are kept as words.
constexpr std::size_t RealsIn(FieldType type) {
  switch (type) {
    case FieldType::Real:
      return 1;
    case FieldType::Interval:
      return 2;
    case FieldType::Triple:
    case FieldType::ChartPoint:
      return 3;
    case FieldType::Box:
      return 6;
    default:
      return 0;
  }
}

// What a pointer may lead to. With neither a type nor a family, any node will do.
struct PointerRule {
  NodeType type = NodeType::None;
  NodeFamily family = NodeFamily::None;
  bool may_dangle = false;
};

struct Field {
  static constexpr std::size_t kVariable = 0;

  std::string name;
  FieldType type = FieldType::Pointer;
  std::size_t count = 1;  // Or kVariable.
  PointerRule rule;
};

// Empty for a type that the base schema lacks.
std::vector<Field> BaseFields(NodeType type);

// The fields of a type in one of the schemas that we know, for a stream that does not describe its own.
std::vector<Field> KnownFields(NodeType type, int schema);

// The known schemas with which to try such a stream: its own, or else its neighbours.
std::vector<int> NearestKnownSchemas(int schema);

// A node's values lie in two runs, one of 32-bit words and one of doubles; the variable array ends one of them.
struct Layout {
  static constexpr std::int32_t kAbsent = -1;

  // Neighbouring fields of one type, which are read in one go.
  struct Run {
    FieldType type = FieldType::Pointer;
    std::size_t count = 0;
  };
  struct Link {
    std::size_t word = 0;
    PointerRule rule;
  };

  // Throws when a variable array is not the last field.
  Layout(NodeType node_type, const std::vector<Field>& fields);

  NodeType type = NodeType::None;
  NodeFamily family = NodeFamily::None;
  std::vector<Run> runs;    // Without the variable array.
  std::vector<Link> links;  // Likewise.
  std::size_t word_count = 0;
  std::size_t real_count = 0;
  bool is_variable = false;
  FieldType variable_type = FieldType::Pointer;
  PointerRule variable_rule;
  // For each field of the base schema, its first word or double; kAbsent when this stream's schema has dropped it.
  std::array<std::int32_t, kMaxBaseFields> slots{};
};

}  // namespace ostrel::kernel
