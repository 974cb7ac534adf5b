/*
 * Turns stored nodes into attribute definitions and values. A definition is read whole, but an
 * attribute's values wait until LoadValues first asks for them. The stored node marks them as
 * unread and is cleared after reading, so later calls keep what callers have changed.
 */
#include "kernel/model/attribute.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace ostrel::kernel {
namespace {

std::string TextOf(std::span<const std::int32_t> characters) {
  std::string text(characters.size(), '\0');
  std::ranges::transform(characters, text.begin(), [](std::int32_t c) { return static_cast<char>(c); });
  return text;
}

AttributeValues ValuesOf(const NodeStore& nodes, NodeRef node) {
  const std::span<const std::int32_t> words = nodes.Words(node);
  const std::span<const double> reals = nodes.Reals(node);
  // Text lies in the integer words too, so the type is asked first. An empty text stays a string,
  // while another empty node gives the alternative without values.
  if (nodes.TypeOf(node) == NodeType::CharValues) return TextOf(words);
  if (!words.empty()) return std::vector(words.begin(), words.end());
  if (!reals.empty()) return std::vector(reals.begin(), reals.end());
  return {};
}

}  // namespace

AttributeDefinition ReadAttributeDefinition(const NodeStore& nodes, Node<NodeType::AttributeDefinition> node) {
  AttributeDefinition definition{TextOf(nodes.Words(node.Follow<NodeType::AttributeName>("identifier").ref()))};
  for (const std::int32_t type : nodes.Words(node.ref())) {
    // Only the low byte counts: 259 becomes 3, a String.
    definition.fields.push_back(static_cast<AttributeFieldType>(static_cast<std::uint8_t>(type)));
  }
  return definition;
}

std::vector<AttributeValues>& LoadValues(Attribute& attribute, const NodeStore& nodes) {
  attribute.values.resize(attribute.definition->fields.size());
  if (attribute.stored != kNoNode) {
    const std::span<const NodeRef> fields = nodes.Links(attribute.stored);
    // Surplus nodes are ignored, and fields without a node stay empty.
    for (std::size_t i = 0; i < std::min(fields.size(), attribute.values.size()); ++i) {
      attribute.values[i] = ValuesOf(nodes, fields[i]);
    }
    attribute.stored = kNoNode;
  }
  return attribute.values;
}

}  // namespace ostrel::kernel
