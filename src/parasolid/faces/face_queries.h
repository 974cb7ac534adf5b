// Small questions about kernel faces, loops and curves, by which the splitting and the converters choose their way.
#pragma once

#include "kernel/pk/faces.h"

namespace ostrel {

// A loop that is no hole and no wire: a vertex, an outer or a winding loop, or one that the kernel is unsure of.
bool IsBoundaryLoopType(PK_LOOP_type_t type);
// The same without the vertex loop.
inline bool IsOuterLoopType(PK_LOOP_type_t type) { return type != PK_LOOP_type_vertex_c && IsBoundaryLoopType(type); }
inline bool IsKnownLoopType(PK_LOOP_type_t type) {
  return type >= PK_LOOP_type_vertex_c && type <= PK_LOOP_type_error_c;
}

PK_CLASS_t SurfaceClassOfFace(PK_ENTITY_t face);
PK_CLASS_t CurveClassOfEdge(PK_ENTITY_t edge);

int CountFaceLoops(PK_ENTITY_t face);
int CountFaceBoundaryLoops(PK_ENTITY_t face);
int CountLoopIcurveEdges(PK_ENTITY_t loop);

// A tolerant edge counts with the curve of one of its fins.
bool FaceHasEdgeCurveClass(PK_ENTITY_t face, PK_CLASS_t curve_class);

// Whether a radius is too small, against the tolerance, for the usual options of the trimmed output.
bool IsSurfaceSmall(PK_ENTITY_t face, PK_ENTITY_t surface, double tolerance);

// Whether a value that defines the curve is beyond 1000 m.
bool PkCurveIsHuge(PK_ENTITY_t curve);

// Whether two of the surface's points at the corners of the box coincide.
bool HasCoincidentCorners(PK_ENTITY_t surface, const PK_UVBOX_t& box, double tolerance);

// The same for the whole of an open B-surface.
bool IsDegenerateBsurfFace(PK_ENTITY_t face);

// A face whose only edge is straight, or a circle on a torus, bounds nothing that can be converted, and is left out on
// purpose. The torus gives a report line; the plain question gives none.
bool HasSingleEdgeTrim(PK_ENTITY_t face);
bool IsTrimmedBySingleEdge(PK_ENTITY_t face);

// Whether a side of the box is shorter than the limit.
bool IsNarrow(const PK_UVBOX_t& box, double limit);

}  // namespace ostrel
