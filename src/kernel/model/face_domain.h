// Where a face lies in the parameters of its surface: the course of each loop, what that makes of the loop, and the box
// round them all.
#pragma once

#include <optional>
#include <vector>

#include "kernel/geometry/curve_projection.h"
#include "kernel/model/body.h"

namespace ostrel::kernel {

// A corner of a loop is named by the fin that ends there.
struct BoundaryPiece {
  Index fin = kNone;
  // The piece is no part of the fin's edge. It runs along a pole, from the way in to the way out.
  bool along_pole = false;
  Index start_corner = kNone;  // None within an edge.
  Index end_corner = kNone;
  UvPath path;  // It runs with the loop.
};

struct LoopTrace {
  std::vector<BoundaryPiece> pieces;  // Each begins where the one before it ends.
  Uv winding;                         // The whole periods between where the loop ends and where it began.
  UvBox box;
  bool face_on_left = true;  // With u to the right and v upward.
  double area = 0;           // Of a loop that does not wind; positive when the face is inside.

  bool Winds() const { return winding.u != 0 || winding.v != 0; }
  // For a loop that winds along the other parameter: whether the face lies towards higher values of this one.
  bool IsFloor(Param param) const { return (param == Param::V ? winding.u > 0 : winding.v < 0) == face_on_left; }
};

// Throws PK_ERROR_missing_geom for a face without a surface.
const SurfacePtr& SurfaceOfFace(const Body& body, Index face);

// Whether the face's normal is the product of the surface's derivatives, at a point of the face.
bool RunsWithParameters(const Face& face, const SurfaceChart& chart, Uv uv);

const LoopTrace& TraceOf(const Body& body, Index loop);

enum class LoopShape { Vertex, Wire, Outer, Inner, Winding };
LoopShape ShapeOf(const Body& body, Index loop);

// The box round a face, with its low corner in the surface's range. It is wider than a period for a face that screws
// round its surface.
UvBox UnrolledBoxOf(const Body& body, Index face);
// The same, but never wider than a period.
UvBox BoxOf(const Body& body, Index face);

// The whole periods that put a loop inside another, which does not wind; nothing when it lies outside.
std::optional<Uv> ShiftInto(const LoopTrace& outer, const LoopTrace& hole, const SurfaceChart& chart);

// The box round some samples.
UvBox BoxOf(const UvPath& path);

}  // namespace ostrel::kernel
