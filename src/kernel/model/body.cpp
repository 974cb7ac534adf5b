/*
 * Makes a body's curves and surfaces when they are first asked for and keeps them in their slots;
 * asking for a class alone makes nothing. Transform needs them all, so it makes whatever is left,
 * then moves trims, vertices and tolerances to match. New attributes and identifiers are handed
 * out here too.
 */
#include "kernel/model/body.h"

#include <algorithm>
#include <limits>

namespace ostrel::kernel {

const CurvePtr& Body::CurveAt(Index curve) const {
  const GeometrySlot<Curve>& slot = curves[curve];
  if (!slot.made) slot.made = stored->CurveAt(slot.node);
  return slot.made;
}

const SurfacePtr& Body::SurfaceAt(Index surface) const {
  const GeometrySlot<Surface>& slot = surfaces[surface];
  if (!slot.made) slot.made = stored->SurfaceAt(slot.node);
  return slot.made;
}

CurveClass Body::CurveClassAt(Index curve) const {
  const GeometrySlot<Curve>& slot = curves[curve];
  return slot.made ? slot.made->Class() : stored->CurveClassOf(slot.node);
}

SurfaceClass Body::SurfaceClassAt(Index surface) const {
  const GeometrySlot<Surface>& slot = surfaces[surface];
  return slot.made ? slot.made->Class() : stored->SurfaceClassOf(slot.node);
}

Index Body::Attach(Element& element, Attribute attribute) {
  const Index added = attributes.Add(std::move(attribute));
  // Links are followed only after Add, which could move the attributes they lie in. The walk ends
  // at the last link, so attributes keep the order in which they were added.
  Index* link = &element.first_attribute;
  while (*link != kNone) link = &attributes[*link].next;
  return *link = added;
}

std::int32_t Body::NewIdentifier() {
  // The tables are surveyed only while the highest is 0. Later calls count on from it, and 0 comes
  // back once the largest integer is taken.
  if (highest_identifier == 0) {
    const auto survey = [this](const auto& table) {
      for (const Element& element : table) highest_identifier = std::max(highest_identifier, element.identifier);
    };
    survey(regions);
    survey(shells);
    survey(faces);
    survey(loops);
    survey(edges);
    survey(vertices);
  }
  return highest_identifier < std::numeric_limits<std::int32_t>::max() ? ++highest_identifier : 0;
}

void Body::Transform(const Similarity& map) {
  // Both new tables are complete before either replaces the old one, so a throw while they are
  // built leaves the body unmoved. The new slots hold made geometry and no node, which would still
  // give the old shape.
  Table<GeometrySlot<Curve>> moved_curves;
  for (Index i = 0; i < curves.Count(); ++i) moved_curves.Add({.made = CurveAt(i)->Transformed(map)});
  Table<GeometrySlot<Surface>> moved_surfaces;
  for (Index i = 0; i < surfaces.Count(); ++i) moved_surfaces.Add({.made = SurfaceAt(i)->Transformed(map)});
  curves = std::move(moved_curves);
  surfaces = std::move(moved_surfaces);

  // No two users share a trim.
  const auto move_trim = [&](const CurveUse& use) {
    if (use.trim == kNone) return;
    Trim& trim = trims[use.trim];
    // This is already the moved curve. A factor of 2 turns a trim of 1 to 3 into 2 to 6.
    const double factor = CurveAt(use.curve)->ParameterScale(map.scale);
    trim = {trim.start * factor, trim.end * factor, map.Point(trim.start_point), map.Point(trim.end_point)};
  };
  for (const Loop& loop : loops) loop.trace.reset();
  for (const Fin& fin : fins) move_trim(fin.use);
  for (Edge& edge : edges) {
    move_trim(edge.use);
    edge.tolerance *= map.scale;
  }
  for (Vertex& vertex : vertices) {
    vertex.position = map.Point(vertex.position);
    vertex.tolerance *= map.scale;
  }
}

}  // namespace ostrel::kernel
