// The boundaries of a hatch as lists of line, arc and spline edges in the plane of the sheet.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "dxf/dxf_stream.h"
#include "dxf/entities/conic_trims.h"
#include "records/curves.h"
#include "records/select.h"

namespace ostrel {

struct LineEdge {
  Zel_Point3D start;
  Zel_Point3D end;
};

// Counter-clockwise on the sheet, from the start angle to the end angle.
struct ArcEdge {
  Zel_Point3D centre;
  double radius;
  ArcAngles angles;
};

struct SplineEdge {
  Ref<st_b_spline_curve> spline;  // an accepted one
};

using HatchEdge = std::variant<LineEdge, ArcEdge, SplineEdge>;
using HatchPath = std::vector<HatchEdge>;

// An ellipse is approximated by lines. A curve that DXF has no edge for, or none, gives no edge. Nothing where a piece
// of the boundary is a damaged spline, which is left out with a warning: the hatch would be filled from a boundary with
// a gap.
std::optional<HatchPath> GatherHatchPath(const Ref<st_curve_select>& boundary);

// The edge count and the edges of a boundary path of a HATCH.
void WriteHatchPathEdges(DxfStream& out, const HatchPath& path);

// The path as strokes, each within `tolerance` of its edge.
std::vector<LineEdge> HatchPathStrokes(const HatchPath& path, double tolerance);

}  // namespace ostrel
