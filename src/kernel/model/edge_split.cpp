/*
 * Cuts an edge at a parameter of its curve and keeps the loops that use it in step. SplitEdge
 * finds what the edge covers while edge and fins are still whole, opens a ring edge at a vertex,
 * and stops at an end that is close enough. Otherwise it doubles the edge, lays both halves on the
 * curve, and has DivideFins put two fins in place of each one.
 */
#include "kernel/model/edge_split.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kernel/model/edge_geometry.h"

namespace ostrel::kernel {
namespace {

std::vector<Index> FinsOf(const Body& body, Index edge) {
  std::vector<Index> fins;
  for (Index fin = body.edges[edge].first_fin; fin != kNone; fin = body.fins[fin].next_of_edge) fins.push_back(fin);
  return fins;
}

// The curves of a tolerant edge's fins have no common parameter, so they cannot be cut with it.
void Release(Body& body, Index fin) {
  body.fins[fin].use = {};
  body.loops[body.fins[fin].loop].trace.reset();
}

Index OpenRing(Body& body, Index edge, const EdgeGeometry& geometry, double t) {
  const Index vertex = AddVertex(body, body.CurveAt(geometry.curve)->Evaluate(t).position, body.edges[edge].tolerance);
  body.edges[edge].start_vertex = body.edges[edge].end_vertex = vertex;
  // The edge now starts and ends at the cut: a circle over 0 to 6.28 that is cut at 1 covers 1 to
  // 7.28.
  LayEdge(body, edge, geometry.curve, {t, t + geometry.interval.Length()}, geometry.forward);
  for (const Index fin : FinsOf(body, edge)) {
    Release(body, fin);
    body.fins[fin].end_vertex = vertex;
  }
  return vertex;
}

void DivideFins(Body& body, Index low_edge, Index high_edge, Index vertex, bool forward) {
  const std::vector<Index> fins = FinsOf(body, low_edge);
  // Both lists start empty, as LinkFin rewrites the links; the fins were collected before for that
  // reason.
  body.edges[low_edge].first_fin = body.edges[high_edge].first_fin = kNone;
  for (const Index second : fins) {
    Release(body, second);
    const Fin whole = body.fins[second];
    const Index first = body.fins.Add({.loop = whole.loop, .end_vertex = vertex, .positive = whole.positive});
    std::vector<Index>& ring = body.loops[whole.loop].fins;
    ring.insert(std::ranges::find(ring, second), first);
    // The new fin is the first half in the fin's own direction. A negative fin on a forward edge
    // falls, so its first half lies on the high edge and its second on the low one.
    const bool rises = whole.positive == forward;
    LinkFin(body, first, rises ? low_edge : high_edge);
    LinkFin(body, second, rises ? high_edge : low_edge);
  }
}

}  // namespace

Index AddVertex(Body& body, const Vector& position, double tolerance) {
  return body.vertices.Add({{body.NewIdentifier()}, position, tolerance});
}

void LayEdge(Body& body, Index edge, Index curve, Interval interval, bool forward) {
  const Curve& held = *body.CurveAt(curve);
  // A trim goes the way of the edge: 2 to 5 laid backward is stored as 5 to 2.
  if (!forward) std::swap(interval.low, interval.high);
  const Index trim = body.trims.Add(
      {interval.low, interval.high, held.Evaluate(interval.low).position, held.Evaluate(interval.high).position});
  body.edges[edge].use = {curve, trim, !forward};
}

void LinkFin(Body& body, Index fin, Index edge) {
  body.fins[fin].edge = edge;
  body.fins[fin].next_of_edge = std::exchange(body.edges[edge].first_fin, fin);
}

void CopyAttributes(Body& body, Index first, Element& target) {
  // The target may be a copy of the source's element and still name its chain; Attach would then
  // lengthen that chain.
  target.first_attribute = kNone;
  for (Index index = first; index != kNone; index = body.attributes[index].next) {
    Attribute copy = body.attributes[index];
    copy.next = kNone;
    body.Attach(target, std::move(copy));
  }
}

Index SplitEdge(Body& body, Index edge, double t) {
  Require(std::isfinite(t) && body.edges[edge].first_fin != kNone, PK_ERROR_bad_parameter, "the edge cannot be cut");
  const EdgeGeometry geometry = FindEdgeGeometry(body, edge);
  const CurvePtr curve = body.CurveAt(geometry.curve);
  const Interval whole = geometry.interval;
  const Domain range = curve->Range();
  const Vector position = curve->Evaluate(t).position;
  // An edge may leave the curve's range: if it covers 5 to 8 on a circle, a cut at 1 means 7.28.
  if (range.periodic) t = Domain{{whole.low, whole.low + range.Length()}, true}.Reduce(t);

  if (body.edges[edge].start_vertex == kNone || body.edges[edge].end_vertex == kNone) {
    Require(range.periodic || (t >= whole.low && t <= whole.high), PK_ERROR_bad_parameter, "the cut is off the edge");
    // A closed curve that is not periodic has its joint at the low end, so the vertex goes there
    // and the cut at t still follows.
    const Index vertex = OpenRing(body, edge, geometry, range.periodic ? t : whole.low);
    if (range.periodic) return vertex;
  }
  for (const Index end : {body.edges[edge].start_vertex, body.edges[edge].end_vertex}) {
    const Vertex& vertex = body.vertices[end];
    if (Distance(vertex.position, position) <= std::max(kCutTolerance, vertex.tolerance)) return end;
  }
  Require(t > whole.low && t < whole.high, PK_ERROR_bad_parameter, "the cut is off the edge");

  const Index vertex = AddVertex(body, position, body.edges[edge].tolerance);
  const Index high_edge = body.edges.Add(body.edges[edge]);
  // Taken after the Add, which can move the edges in memory.
  Edge& low = body.edges[edge];
  Edge& high = body.edges[high_edge];
  high.identifier = body.NewIdentifier();
  CopyAttributes(body, low.first_attribute, high);
  (geometry.forward ? low : high).end_vertex = vertex;
  (geometry.forward ? high : low).start_vertex = vertex;
  // Low and high go by parameter, not by direction: on a backward edge the low half comes last, so
  // the new vertex is its start.
  LayEdge(body, edge, geometry.curve, {whole.low, t}, geometry.forward);
  LayEdge(body, high_edge, geometry.curve, {t, whole.high}, geometry.forward);
  DivideFins(body, edge, high_edge, vertex, geometry.forward);
  return vertex;
}

}  // namespace ostrel::kernel
