// Attributes: named values that hang on the elements of a body.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "kernel/transmit/node_store.h"

namespace ostrel::kernel {

// The values are those of transmit data.
enum class AttributeFieldType {
  Integer = 1,
  Real,
  String,
  Point,
  Displacement,
  Direction,
  Axis,
  Entity,
  Pointer,
  Utf16
};

struct AttributeDefinition {
  std::string name;
  std::vector<AttributeFieldType> fields;
  std::vector<int> owner_classes;  // Those on which a new attribute may be made. Empty: any.
};

// Points, displacements, directions and axes are reals; entities and UTF-16 units are integers. The first alternative
// is a field without values.
using AttributeValues = std::variant<std::monostate, std::vector<std::int32_t>, std::vector<double>, std::string>;

struct Attribute {
  std::shared_ptr<const AttributeDefinition> definition;
  std::int32_t next = -1;               // Among the body's attributes, the next of the same element.
  NodeRef stored = kNoNode;             // Where its values are, until they are first needed.
  std::vector<AttributeValues> values;  // One for each field of the definition, from then on.
};

AttributeDefinition ReadAttributeDefinition(const NodeStore& nodes, Node<NodeType::AttributeDefinition> node);

// The values of an attribute, read from the nodes when this is the first time.
std::vector<AttributeValues>& LoadValues(Attribute& attribute, const NodeStore& nodes);

}  // namespace ostrel::kernel
