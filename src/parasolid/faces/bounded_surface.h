// A kernel face as a curve-bounded surface, whose first boundary is the outer one and whose header's `use` is 1 when
// the face runs with the surface. There are three converters, each for what the one before it cannot do. They answer 0,
// the kernel's code, kPkNothingMade or one of the codes below.
#pragma once

#include "kernel/pk/types.h"
#include "records/topology.h"

namespace ostrel {

inline constexpr int kPkTryNextConverter = 1;
// The kernel cannot trim the face, and it has too many outer loops for the other converters.
inline constexpr int kPkFaceGivenUp = -1008;

// The values of COURBE_LIM_3D that the converters know.
inline constexpr int kBoundariesAsPcurves = 1;
inline constexpr int kBoundariesInSpace = 3;

// Gives the face record its bounded surface and that surface's header. Under READ_TOPO it does nothing.
int ConvertPkFaceToBoundedSurface(PK_ENTITY_t face, st_face& record);

// From the kernel's trimmed surface; when there is none, by the other two.
int ConvertPkFaceToTrimmedSurface(PK_ENTITY_t face, st_curve_bounded_surface& record);

// From the curves of the edges, taken into the plane.
int ConvertPkPlanarFaceByEdges(PK_ENTITY_t face, st_curve_bounded_surface& record);

// From the SP-curves of the edges on a B-surface over the face's box. That is made within 1e-8 m, or 1e-5 m when
// relaxed.
int ConvertPkFaceBySpcurves(PK_ENTITY_t face, st_curve_bounded_surface& record, bool relaxed = false);

// Whether the output is of a kind that kernels get wrong: one loop with three intersection edges, on a B-surface with
// both simple and full knots.
bool TrimmedOutputNeedsFallback(PK_ENTITY_t face, PK_ENTITY_t output_surface);

}  // namespace ostrel
