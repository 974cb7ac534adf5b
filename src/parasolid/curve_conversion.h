// Kernel edges and curves as curve records, in the model's unit. A curve comes in two forms at once: the exact one (a
// line, a conic, a trimmed conic, or a B-spline where there is no better) and a B-spline of the same piece. Both run
// with the kernel curve's parameter, whichever way the edge runs.
#pragma once

#include <array>
#include <optional>

#include "kernel/pk/types.h"
#include "records/curves.h"

namespace ostrel {

// In metres.
PkResult<Zel_Point3D> PositionOf(PK_ENTITY_t vertex);

struct PkStretch {
  PK_ENTITY_t curve = PK_ENTITY_null;
  std::optional<PK_INTERVAL_t> interval;
  std::array<Zel_Point3D, 2> ends;
  bool forward = true;  // The edge runs with rising parameter.
};

// The edge's geometry or, when the kernel cannot give that, all of its curve between its vertices.
PkStretch StretchOf(PK_ENTITY_t edge);

// The parameters of the ends, for an interval that the kernel refuses.
PK_INTERVAL_t IntervalOfEnds(const PkStretch& stretch);

// A select is left empty where nothing was made. The B-spline form is made for a whole conic, for a curve without an
// exact form, and under READ_SPLINE_CRV. Lines end at the edge's ends, and conics are trimmed, under TRIMMED_CURVE.
// ANY_CURVE_TO_NURBC leaves only the B-spline form, and switches READ_SPLINE_CRV on for good.
void ConvertPkEdgeToCurve(PK_ENTITY_t edge, st_curve_select& bspline, st_curve_select& exact);

// The same for the stretch between two points in metres. Unless `use_points` is set they bound only a line.
void ConvertPkCurveBetweenPoints(PK_ENTITY_t curve, st_curve_select& bspline, st_curve_select& exact,
                                 const Zel_Point3D& start, const Zel_Point3D& end, bool use_points);

// These answer the kernel's code, and leave the record alone unless it is 0.
int ConvertPkLine(PK_ENTITY_t line, st_line& record);
int ConvertPkCircle(PK_ENTITY_t circle, st_circle& record);
int ConvertPkEllipse(PK_ENTITY_t ellipse, st_ellipse& record);

// A kernel frame, its origin in the model's unit.
st_axis2_placement PlacementOf(const PK_AXIS2_sf_t& axes);

}  // namespace ostrel
