// Builds the bodies of a transmit stream from its nodes.
#pragma once

#include <memory>
#include <vector>

#include "kernel/model/body.h"

namespace ostrel::kernel {

// Every node of the topology is claimed once, by one body. That ends the walk over a chain that loops or a ring that
// does not close, and keeps the work linear in the size of the stream.
class BodyReader {
 public:
  explicit BodyReader(std::shared_ptr<StoredGeometry> stored);

  // Throws PK_ERROR_corrupt_file when the topology does not hold together.
  Body Read(NodeRef body);

  // Those of the bodies read so far.
  const std::vector<std::shared_ptr<const AttributeDefinition>>& definitions() const { return definitions_; }

 private:
  // The element that a node has become, and in which body.
  struct Claim {
    NodeRef body = kNoNode;
    Index index = kNone;
  };

  void ClaimNode(NodeRef node, Index index);
  Index IndexOf(NodeRef node) const;  // kNone for a node that is not claimed by this body.
  template <NodeType Type>
  Element ReadElement(Node<Type> node, Index index);
  Index ReadAttributes(NodeRef first);
  std::shared_ptr<const AttributeDefinition> DefinitionOf(Node<NodeType::Attribute> attribute);

  Index VertexOf(NodeRef node);
  CurveUse UseOf(NodeRef curve);
  Index ReadEdge(Node<NodeType::Edge> node);
  void ReadRegion(Node<NodeType::Region> node);
  Index ReadShell(Node<NodeType::Shell> node, Index region);
  Index ReadFace(Node<NodeType::Face> node, Index shell);
  Index ReadLoop(Node<NodeType::Loop> node, Index face);
  Index ReadFin(Node<NodeType::Fin> node, Index loop);
  void LinkFrontFaces(Index shell);
  void LinkFins(Index edge);

  std::shared_ptr<StoredGeometry> stored_;
  const NodeStore& nodes_;
  std::vector<Claim> claims_;
  std::vector<std::shared_ptr<const AttributeDefinition>> definitions_;

  // Of the body that is being read.
  NodeRef body_node_ = kNoNode;
  Body body_;
  Table<NodeRef> shell_nodes_;
  Table<NodeRef> edge_nodes_;
  Table<NodeRef> fin_edges_;
};

}  // namespace ostrel::kernel
