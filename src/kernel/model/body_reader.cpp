/*
 * Turns the linked nodes of a body into tables whose elements name each other by index. Read takes
 * the vertices, then the edges, then goes from the regions down to the fins, and claims a node
 * with the index that its element is about to get. Links across this tree, from shells to front
 * faces and from edges to fins, are made afterwards. Claims outlast a body but carry its node, so
 * those of an earlier body give no index in the present one.
 */
#include "kernel/model/body_reader.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace ostrel::kernel {
namespace {

using Type = NodeType;

// Ends at null. The visitor claims each node, which is what ends a chain that loops.
template <Type T, typename Visit>
void WalkChain(const NodeStore& nodes, NodeRef first, typename Node<T>::Name next, Visit visit) {
  while (first != kNoNode) {
    const Node<T> node = nodes.At<T>(first);
    visit(node);
    first = node.Link(next);
  }
}

// Ends where it began; a null on the way throws.
template <typename Visit>
void WalkFinRing(const NodeStore& nodes, NodeRef first, Node<Type::Fin>::Name next, Visit visit) {
  NodeRef fin = first;
  do {
    const Node<Type::Fin> node = nodes.At<Type::Fin>(fin);
    visit(node);
    fin = node.Link(next);
  } while (fin != first);
}

// Negative, infinite and NaN values count as no tolerance: 1e-5 stays, while -1 becomes 0, which
// makes an edge exact.
double ToleranceOf(double stored) { return stored > 0 && std::isfinite(stored) ? stored : 0; }

}  // namespace

// Members are set in the order of their declaration: nodes_ refers into stored_, as the parameter
// is empty by then, and shared ownership keeps that reference valid.
BodyReader::BodyReader(std::shared_ptr<StoredGeometry> stored)
    : stored_(std::move(stored)), nodes_(stored_->nodes()), claims_(nodes_.entries.size()) {}

// The node must be free of any body, not just of this one, so a node that two bodies name throws,
// and so does reading one body twice. An index of kNone marks a node that is used up without
// becoming an element.
void BodyReader::ClaimNode(NodeRef node, Index index) {
  Claim& claim = claims_[static_cast<std::size_t>(node)];
  RequireSound(claim.body == kNoNode, "a chain or ring meets a node twice");
  claim = {body_node_, index};
}

Index BodyReader::IndexOf(NodeRef node) const {
  const Claim& claim = claims_[static_cast<std::size_t>(node)];
  return claim.body == body_node_ ? claim.index : kNone;
}

template <Type T>
Element BodyReader::ReadElement(Node<T> node, Index index) {
  ClaimNode(node.ref(), index);
  return {node.Int("node_id"), ReadAttributes(node.Link("attribs"))};
}

Body BodyReader::Read(NodeRef body) {
  const auto node = nodes_.At<Type::Body>(body);
  body_node_ = body;
  body_ = {};
  shell_nodes_.clear();
  edge_nodes_.clear();
  fin_edges_.clear();

  ClaimNode(body, 0);
  body_.stored = stored_;
  body_.type = static_cast<BodyType>(node.Int("body_type"));
  body_.first_attribute = ReadAttributes(node.Link("attribs"));
  WalkChain<Type::Vertex>(nodes_, node.Link("vertex"), "next", [this](Node<Type::Vertex> vertex) {
    // VertexOf answers a known vertex with its index and does not throw, so without this test a
    // looping chain would be walked for ever.
    RequireSound(IndexOf(vertex.ref()) == kNone, "the chain of vertices loops");
    VertexOf(vertex.ref());
  });
  WalkChain<Type::Edge>(nodes_, node.Link("edge"), "next", [this](Node<Type::Edge> edge) { ReadEdge(edge); });
  WalkChain<Type::Region>(nodes_, node.Link("region"), "next", [this](Node<Type::Region> next) { ReadRegion(next); });

  // A front face may belong to a shell that was read later, and the ring of an edge leads through
  // several loops, so both wait until the regions are done.
  for (Index shell = 0; shell < body_.shells.Count(); ++shell) LinkFrontFaces(shell);
  for (Index edge = 0; edge < body_.edges.Count(); ++edge) LinkFins(edge);
  for (Index fin = 0; fin < body_.fins.Count(); ++fin) {
    RequireSound(fin_edges_[fin] == kNoNode || body_.fins[fin].edge != kNone, "a fin is not in the ring of its edge");
  }
  return std::move(body_);
}

// The chain also holds the groups of a body and the memberships of an element, which nothing asks for.
Index BodyReader::ReadAttributes(NodeRef first) {
  // The attributes of one element lie side by side in the table. If it holds 5 already, two more
  // get 5 and 6: as 6 > 5, entry 5 is linked to 6, and 5 is returned. A chain without attributes
  // gives kNone.
  const Index first_index = body_.attributes.Count();
  for (NodeRef node = first; node != kNoNode;) {
    ClaimNode(node, kNone);
    if (nodes_.TypeOf(node) == Type::Group) {
      node = nodes_.At<Type::Group>(node).Link("next");
    } else if (nodes_.TypeOf(node) == Type::GroupMember) {
      node = nodes_.At<Type::GroupMember>(node).Link("next");
    } else {
      const auto attribute = nodes_.At<Type::Attribute>(node);
      const Index added = body_.attributes.Add({.definition = DefinitionOf(attribute), .stored = node});
      if (added > first_index) body_.attributes[added - 1].next = added;
      node = attribute.Link("next");
    }
  }
  return body_.attributes.Count() > first_index ? first_index : kNone;
}

// Definitions belong to the stream, not to one body; their claims hold only their index.
std::shared_ptr<const AttributeDefinition> BodyReader::DefinitionOf(Node<Type::Attribute> attribute) {
  const auto node = attribute.Follow<Type::AttributeDefinition>("definition");
  // The claims are not resized after construction, so the reference holds. The claim's body stays
  // as it is, and the next body finds the same index and shares the definition.
  Index& index = claims_[static_cast<std::size_t>(node.ref())].index;
  if (index == kNone) {
    definitions_.push_back(std::make_shared<AttributeDefinition>(ReadAttributeDefinition(nodes_, node)));
    index = static_cast<Index>(definitions_.size()) - 1;
  }
  return definitions_[static_cast<std::size_t>(index)];
}

// The vertices of wires need not be in the body's chain, so a vertex is read where it is first met.
Index BodyReader::VertexOf(NodeRef node) {
  if (node == kNoNode || IndexOf(node) != kNone) return IndexOf(node);
  const auto vertex = nodes_.At<Type::Vertex>(node);
  const Vector position = vertex.Follow<Type::Point>("point").Vector("pvec");
  RequireSound(IsFinite(position), "a vertex is no point");
  return body_.vertices.Add(
      {ReadElement(vertex, body_.vertices.Count()), position, ToleranceOf(vertex.Real("tolerance"))});
}

// A curve or surface may serve several users; its claim only remembers its slot in the body.
CurveUse BodyReader::UseOf(NodeRef curve) {
  if (curve == kNoNode) return {};
  const NodeRef basis = stored_->Untrimmed(curve);
  // Written without ClaimNode, since a basis that an earlier body used may be taken over: its old
  // claim gives kNone here, and the curve gets a slot in this body too. The slot notes just the
  // node.
  if (IndexOf(basis) == kNone) claims_[static_cast<std::size_t>(basis)] = {body_node_, body_.curves.Add({basis})};
  CurveUse use{IndexOf(basis), kNone, stored_->IsReversed(basis)};
  if (basis != curve) {
    const auto trimmed = nodes_.At<Type::TrimmedCurve>(curve);
    const Trim trim{trimmed.Real("parm_1"), trimmed.Real("parm_2"), trimmed.Vector("point_1"),
                    trimmed.Vector("point_2")};
    // The difference tests both ends at once: a NaN or an infinity in either leaves it not finite,
    // even infinity minus infinity, which is NaN.
    RequireSound(std::isfinite(trim.end - trim.start), "a trim is no number");
    use.trim = body_.trims.Add(trim);
  }
  return use;
}

Index BodyReader::ReadEdge(Node<Type::Edge> node) {
  // edge_nodes_ grows in step with the edges of the body, so its index is the one that Add returns
  // below. LinkFins needs the node again.
  Edge edge{ReadElement(node, edge_nodes_.Add(node.ref()))};
  edge.use = UseOf(node.Link("curve"));
  edge.tolerance = ToleranceOf(node.Real("tolerance"));
  return body_.edges.Add(edge);
}

void BodyReader::ReadRegion(Node<Type::Region> node) {
  const Index index = body_.regions.Count();
  Region region{ReadElement(node, index), node.Char("type") == 'S'};
  WalkChain<Type::Shell>(nodes_, node.Link("shell"), "next",
                         [&](Node<Type::Shell> shell) { region.shells.push_back(ReadShell(shell, index)); });
  body_.regions.Add(std::move(region));
}

Index BodyReader::ReadShell(Node<Type::Shell> node, Index region) {
  const Index index = shell_nodes_.Add(node.ref());
  Shell shell{ReadElement(node, index), region};
  WalkChain<Type::Face>(nodes_, node.Link("face"), "next", [&](Node<Type::Face> face) {
    shell.faces.push_back({ReadFace(face, index), true});
  });
  WalkChain<Type::Edge>(nodes_, node.Link("edge"), "next",
                        [&](Node<Type::Edge> edge) { shell.wire_edges.push_back(ReadEdge(edge)); });
  shell.lone_vertex = VertexOf(node.Link("vertex"));
  return body_.shells.Add(std::move(shell));
}

Index BodyReader::ReadFace(Node<Type::Face> node, Index shell) {
  const Index index = body_.faces.Count();
  Face face{ReadElement(node, index)};
  face.back_shell = shell;
  if (const NodeRef surface = node.Link("surface"); surface != kNoNode) {
    if (IndexOf(surface) == kNone)
      claims_[static_cast<std::size_t>(surface)] = {body_node_, body_.surfaces.Add({surface})};
    face.surface = IndexOf(surface);
    // Two reversals cancel: '-' on a surface that is itself reversed gives false, '-' on one that
    // is not gives true.
    face.reversed = (node.Char("sense") == '-') != stored_->IsReversed(surface);
  }
  WalkChain<Type::Loop>(nodes_, node.Link("loop"), "next", [&](Node<Type::Loop> loop) {
    RequireSound(loop.Link("face") == node.ref(), "a loop belongs to another face");
    face.loops.push_back(ReadLoop(loop, index));
  });
  return body_.faces.Add(std::move(face));
}

Index BodyReader::ReadLoop(Node<Type::Loop> node, Index face) {
  const Index index = body_.loops.Count();
  Loop loop{ReadElement(node, index), face};
  loop.fins.reserve(4);
  WalkFinRing(nodes_, node.Link("fin"), "forward", [&](Node<Type::Fin> fin) {
    RequireSound(fin.Link("loop") == node.ref() && fin.Follow<Type::Fin>("forward").Link("backward") == fin.ref(),
                 "the ring of a loop is broken");
    loop.fins.push_back(ReadFin(fin, index));
  });
  return body_.loops.Add(std::move(loop));
}

Index BodyReader::ReadFin(Node<Type::Fin> node, Index loop) {
  // The edge's node is kept so that Read can tell a fin that has no edge from one that the ring of
  // its edge has missed.
  ClaimNode(node.ref(), fin_edges_.Add(node.Link("edge")));
  Fin fin{{0, ReadAttributes(node.Link("attribs"))}, loop};
  fin.end_vertex = VertexOf(node.Link("vertex"));
  fin.positive = node.Char("sense") != '-';
  fin.use = UseOf(node.Link("curve"));
  return body_.fins.Add(fin);
}

void BodyReader::LinkFrontFaces(Index shell) {
  const NodeRef first = nodes_.At<Type::Shell>(shell_nodes_[shell]).Link("front_face");
  WalkChain<Type::Face>(nodes_, first, "next_front", [&](Node<Type::Face> node) {
    const Index face = IndexOf(node.ref());
    // The faces are claimed already, so front_shell marks a visit instead: meeting a face again
    // throws, which ends a looping chain.
    RequireSound(face != kNone && body_.faces[face].front_shell == kNone, "the front faces of a shell are broken");
    body_.faces[face].front_shell = shell;
    body_.shells[shell].faces.push_back({face, false});
  });
}

// A fin holds the vertex at which it ends. Where an edge lacks a face, a dummy fin without a loop holds it; the model
// has no dummies.
void BodyReader::LinkFins(Index edge_index) {
  Edge& edge = body_.edges[edge_index];
  const NodeRef edge_node = edge_nodes_[edge_index];
  // The place for the next index, so that the list keeps the ring's order. It stays valid because
  // neither edges nor fins are added here.
  Index* link = &edge.first_fin;
  WalkFinRing(nodes_, nodes_.At<Type::Edge>(edge_node).Link("fin"), "other", [&](Node<Type::Fin> node) {
    // A fin with the edge gives its end vertex, one against it the start. For an edge from vertex
    // 3 to vertex 7, the '+' fin holds 7 and the '-' fin 3. Null vertices, as on a ring edge,
    // leave both at kNone.
    RequireSound(node.Link("edge") == edge_node, "a fin belongs to another edge");
    (node.Char("sense") == '-' ? edge.start_vertex : edge.end_vertex) = VertexOf(node.Link("vertex"));
    // Its vertex has been taken by now. The claim stops a ring of dummies that does not close.
    if (node.Link("loop") == kNoNode) return ClaimNode(node.ref(), kNone);

    const Index index = IndexOf(node.ref());
    RequireSound(index != kNone && body_.fins[index].edge == kNone, "the ring of an edge is broken");
    body_.fins[index].edge = edge_index;
    *link = index;
    link = &body_.fins[index].next_of_edge;
  });
}

}  // namespace ostrel::kernel
