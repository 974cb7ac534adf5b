// Whether the geometry that a record holds is fit to be drawn. Coordinates beyond 1e12 come only from records that
// are damaged or not understood.
#pragma once

#include "records/curves.h"

namespace ostrel {

bool CheckPointEntity(const Zel_Point3D& point);

// A line needs a length too.
bool CheckLineEntity(const st_line& line);

// For arcs, ellipses, parabolas and hyperbolas.
bool CheckConicEntity(const st_trimmed_curve& curve);

// A curve whose poles all coincide fails with a line in the read report.
bool CheckBCurveEntity(const st_b_spline_curve& curve);

}  // namespace ostrel
