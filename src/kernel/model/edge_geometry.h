// The curve of an edge and the interval of it that the edge covers.
#pragma once

#include <array>

#include "kernel/model/body.h"

namespace ostrel::kernel {

struct EdgeGeometry {
  Index curve = kNone;
  Interval interval;           // Rising. On a periodic curve it may leave the range.
  std::array<Vector, 2> ends;  // The curve's points at the low and the high end.
  bool forward = true;         // The edge runs from low to high.
};

// The edge's own use of a curve. For a tolerant edge, that of the fin on the simplest surface whose curve is
// sound, with `reversed` told for the edge. Its curve is kNone when there is neither.
CurveUse CurveUseOf(const Body& body, Index edge);

// Throws when the edge has no curve, or no stretch of it.
EdgeGeometry FindEdgeGeometry(const Body& body, Index edge);

// The rising interval from one point of a curve to another. Two points that are one give the whole of a closed curve.
Interval FindInterval(const Curve& curve, const Vector& from, const Vector& to);

}  // namespace ostrel::kernel
