// B-curves and B-surfaces from their nodes.
#pragma once

#include "kernel/geometry/spline.h"
#include "kernel/transmit/node_store.h"

namespace ostrel::kernel {

// Throws when a count of a spline's node exceeds the array that it counts.
void CheckSplineCounts(const NodeStore& nodes, Node<NodeType::NurbsCurve> nurbs);
void CheckSplineCounts(const NodeStore& nodes, Node<NodeType::NurbsSurface> nurbs);

// The counts have been checked.
BCurve::Form ReadSplineForm(const NodeStore& nodes, Node<NodeType::NurbsCurve> nurbs);
BSurface::Form ReadSplineForm(const NodeStore& nodes, Node<NodeType::NurbsSurface> nurbs);

}  // namespace ostrel::kernel
