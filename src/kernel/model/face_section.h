// The stretches of a parameter line that lie inside a face.
#pragma once

#include <optional>
#include <vector>

#include "kernel/model/body.h"

namespace ostrel::kernel {

// Where the line meets a loop: at a corner (named by the fin that ends there), or else within the edge of a fin.
struct BoundaryPoint {
  Index corner = kNone;
  Index fin = kNone;
  double t = 0;  // On the edge's curve.
};

// An end without a boundary point lies at a pole, or else the stretch is a ring.
struct SectionStretch {
  Interval interval;  // Of the other parameter.
  std::optional<BoundaryPoint> start;
  std::optional<BoundaryPoint> end;
};

// The line on which `param` has the value. Where it runs along an edge it is not inside, and an edge that it only
// touches does not end a stretch.
std::vector<SectionStretch> SectionOfFace(const Body& body, Index face, Param param, double value);

}  // namespace ostrel::kernel
