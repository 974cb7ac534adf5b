// Where the trims of a circle or an ellipse lie, in the terms of DXF.
#pragma once

#include "records/curves.h"

namespace ostrel {

// Whether each value that the trim holds is finite. One that is not makes its curve not finite: no conversion may take
// it for another trim, or for none.
bool IsFiniteTrim(const st_trim& trim);

// The part of a curve that is drawn. An empty trim is the curve's own start or end.
struct CurveTrims {
  st_trim start;
  st_trim end;

  bool empty() const { return start.empty() && end.empty(); }
  bool IsFinite() const { return IsFiniteTrim(start) && IsFiniteTrim(end); }
};

// Whether the conic is seen from behind, so that its parameter runs clockwise on the sheet.
inline bool RunsClockwise(const st_axis2_placement& placement) {
  return !placement.two_dimensional && placement.axis.z < 0;
}

// Degrees from the sheet's X axis. The arc runs counter-clockwise from `start` to `end`; neither is normalised. The
// angle of a trim that is not finite is not a number, which the group writers refuse.
struct ArcAngles {
  double start;
  double end;
};

ArcAngles AnglesOnSheet(const st_circle& circle, const CurveTrims& trims);

// The parameter of a point of the ellipse, in [-pi, pi].
double EllipseParameterAt(const st_ellipse& ellipse, const Zel_Point3D& point);

// The parameter of a trim; that of its point when it has no other; `natural` when it is empty.
double EllipseParameterOf(const st_ellipse& ellipse, const st_trim& trim, double natural);

}  // namespace ostrel
