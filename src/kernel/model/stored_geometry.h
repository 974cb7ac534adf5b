// The curves and surfaces of a transmit stream, made from its nodes when they are first needed. A drawing needs the
// curves of some edges and hardly any surface.
#pragma once

#include <unordered_map>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"
#include "kernel/transmit/node_store.h"

namespace ostrel::kernel {

class StoredGeometry {
 public:
  // Checks what can be checked without making anything. Throws when geometry refers to itself or nests without end, or
  // a count exceeds its array.
  explicit StoredGeometry(NodeStore nodes);

  const NodeStore& nodes() const { return nodes_; }

  // The basis of a trimmed curve; any other node itself.
  NodeRef Untrimmed(NodeRef curve) const;
  // Whether the users of a curve or surface run against it.
  bool IsReversed(NodeRef geometry) const;

  CurveClass CurveClassOf(NodeRef curve) const;
  SurfaceClass SurfaceClassOf(NodeRef surface) const;

  // These throw for values that make no geometry, and for foreign geometry.
  CurvePtr CurveAt(NodeRef curve);
  SurfacePtr SurfaceAt(NodeRef surface);

 private:
  CurvePtr MakeCurve(NodeRef curve);
  CurvePtr MakeIntersection(Node<NodeType::Intersection> node);
  SurfacePtr MakeSurface(NodeRef surface);
  SurfacePtr MakeSpun(Node<NodeType::SpunSurface> node);
  SurfacePtr MakeBlend(Node<NodeType::BlendedEdge> node);
  SurfacePtr MakeBlendBound(Node<NodeType::BlendBound> node);

  NodeStore nodes_;
  std::unordered_map<NodeRef, CurvePtr> curves_;
  std::unordered_map<NodeRef, SurfacePtr> surfaces_;
};

}  // namespace ostrel::kernel
