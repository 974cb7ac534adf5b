// The loops, fins, edges and vertices of a kernel face as topology records. Under READ_TOPO edges and vertices are
// shared through the session's registry, and under READ_TOPO 2 each use of an edge adds a pcurve to it.
#pragma once

#include <cstddef>

#include "kernel/pk/types.h"
#include "records/topology.h"

namespace ostrel {

// Makes the record an oriented face over an advanced face with that many empty bounds. An elementary surface that is
// named "REVERSE" turns both senses. False, and no change, without any surface.
bool InitFaceTopologyRecord(st_face& record, bool face_sense, bool surface_sense, Ref<st_surface_select> surface,
                            Ref<st_surface_select> elementary, std::size_t bound_count);

// Also beneath an oriented face. Null when there is none.
st_face_surface* AdvancedFaceOf(const st_face& record);
st_face_bound* GetFaceBound(const st_face& record, std::size_t index);

// The pcurves name `surface`, and are computed on the current kernel surface. A fin whose edge has no curve is left
// out. False for a loop whose type the kernel does not tell.
bool ConvertPkLoopToBound(PK_ENTITY_t loop, st_face_bound& bound, const Ref<st_surface_select>& surface);

// Gives the bound an edge loop of that many empty oriented edges.
void InitEdgeLoopBound(st_face_bound& bound, bool orientation, std::size_t count, TypeCode kind);
st_oriented_edge* GetBoundOrientedEdge(const st_face_bound& bound, std::size_t index);

void ConvertPkFinToOrientedEdge(PK_ENTITY_t fin, st_oriented_edge& record, const Ref<st_surface_select>& surface);

// Gives it an edge curve over a surface curve, whose curve in space has room for two forms.
void InitOrientedEdgeCurve(st_oriented_edge& record);

// Either form may be null. False when neither holds a curve, which empties the edge's geometry, and for an edge curve
// that `InitOrientedEdgeCurve` did not make.
bool SetEdgeCurveGeometry(st_edge_curve& edge, Ref<st_curve_select> bspline, Ref<st_curve_select> exact,
                          Ref<st_vertex> start, Ref<st_vertex> end, bool same_sense);

// False for an edge without a surface curve.
bool AddPcurveToEdgeCurve(st_edge_curve& edge, Ref<st_curve_select> curve, Ref<st_surface_select> surface);

// These answer the kernel's code. The vertex record is registered.
int ConvertPkVertexLoop(PK_ENTITY_t loop, st_face_bound& bound);
int ConvertPkVertexPoint(PK_ENTITY_t vertex, const Ref<st_vertex>& record);

}  // namespace ostrel
