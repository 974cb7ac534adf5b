// Fins as coedges, with their edges, vertices and curves in parameter space.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "kernel/pk/types.h"
#include "records/surfaces.h"
#include "toolkit/topology/edges.h"

namespace ostrel {

// What the faces of one shell share, by kernel tag.
struct BrepShellContext {
  Zel_SmartPtr<Zel_Body> body;
  std::map<PK_ENTITY_t, Zel_SmartPtr<Zel_Vertex>> BrepVertexMap;
  std::map<PK_ENTITY_t, Zel_SmartPtr<Zel_Edge>> BrepEdgeMap;
};

// Besides the current kernel surface, what a curve in the face's parameters depends on.
struct BrepFaceContext {
  PK_UVBOX_t box;
  Ref<st_plane> FacePlaneRecord;
};

// Null when the edge has no curve, or a vertex no position. Under READ_TOPO 2 it gets a curve in parameter space, which
// runs with the loop.
Zel_SmartPtr<Zel_Coedge> BuildBrepCoedge(PK_ENTITY_t fin, BrepShellContext& shell, const BrepFaceContext& face);

// `position`, in metres, takes the place of the vertex's own. Null when that cannot be read.
Zel_SmartPtr<Zel_Vertex> BuildBrepVertex(PK_ENTITY_t vertex, const std::optional<Zel_Point3D>& position,
                                         BrepShellContext& shell);

// A vertex that the kernel does not have: its identity is 0, and it is not shared.
Zel_SmartPtr<Zel_Vertex> BuildBrepPointVertex(const Zel_Point3D& position, const Zel_SmartPtr<Zel_Body>& body);

// Orders and turns the pieces so that each begins nearest to the end of the one before, and the first to the curve's
// start.
void ChainBezierPieces(const st_b_spline_curve& curve, std::span<Ref<st_b_spline_curve>> pieces);

// One curve in parameter space from several B-spline curves that follow each other. Null when there is none.
Zel_SmartPtr<Zel_Curve> JoinParameterCurves(std::span<const Ref<st_b_spline_curve>> pieces);

// Brings control points from the kernel's parameters of a surface to the toolkit's: lengths get the model's unit, and
// points on a seam go to the side on which the face is.
void AdaptParameterCurve(Zel_NurbsCurve& curve, PK_CLASS_t surface_class, const PK_UVBOX_t& box);

}  // namespace ostrel
