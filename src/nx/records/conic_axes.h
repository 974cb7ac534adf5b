// The directions of the circles and ellipses that edges of kernel bodies lie on.

#pragma once

#include "kernel/pk/topology.h"
#include "util/geometry.h"

namespace ostrel {

// The reference direction turned about the axis, which must be perpendicular to it. It keeps its length.
Zel_Vector3D RotateAboutAxis(const Zel_Vector3D& axis, const Zel_Vector3D& reference, double angle);

// Whether the curve is a circle or an ellipse whose axis points along that of a cone, or against that of a cylinder
// or sphere, among the faces of its first edge.
bool CheckCurveAxisAgainstFaces(PK_ENTITY_t curve);

}  // namespace ostrel
