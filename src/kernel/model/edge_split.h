// Cutting an edge in two.
#pragma once

#include "kernel/model/body.h"

namespace ostrel::kernel {

// Points of the topology that are closer than this, or than their own tolerance, are not told apart by a cut.
inline constexpr double kCutTolerance = 10 * kResolution;

// Gives the vertex at a parameter of the edge's curve: one of its ends when that is there, else a new one. The edge
// keeps the lower parameters, and every fin keeps its end. A ring edge on a periodic curve only gets the vertex. A
// tolerant edge keeps its tolerance, but its halves lie on one curve of their own. Throws PK_ERROR_bad_parameter for a
// parameter that is not on the edge.
Index SplitEdge(Body& body, Index edge, double t);

Index AddVertex(Body& body, const Vector& position, double tolerance = 0);

// Lets an edge lie on an interval of a curve.
void LayEdge(Body& body, Index edge, Index curve, Interval interval, bool forward);

// Makes a fin one of an edge's.
void LinkFin(Body& body, Index fin, Index edge);

// Gives an element copies of the attributes from `first` on, in place of its own.
void CopyAttributes(Body& body, Index first, Element& target);

}  // namespace ostrel::kernel
