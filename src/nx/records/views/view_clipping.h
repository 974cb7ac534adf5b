// Keeping what a view produces inside the view: inside its clip rectangle or, when it has one, inside its boundary.
//
// Only x and y count. A curve is cut by sampling its B-spline form; each run of inside samples becomes a piece.
#pragma once

#include <array>
#include <vector>

#include "nx/records/views/sheet_curve_list.h"
#include "nx/records/views/sheet_state.h"
#include "records/curves.h"

namespace ostrel {

struct st_composite_text;

// Minimum x and y, maximum x and y.
using UgClipBox = std::array<double, 4>;

// Every point is inside while no sheet is converted, and so is the first after a `view_state` of 1. Of a chain of
// curves that bounds the view only the circle that holds it is tested: the texts of the view are held to that circle,
// also where one stands just beyond the chain or where a side of the chain could not be read.
bool IsUgPointInView(const Zel_Point3D& point);

// The same for a point object, which NX marks only inside a chain of curves that bounds the view, or on the chain.
bool IsUgPointObjectInView(const Zel_Point3D& point);

// Whether the position of every text is inside. Those before the first that is not are put on z = 0.
bool IsCompositeTextInView(st_composite_text* text);

// The edges of the box are outside.
bool IsUgPointInBox(const Zel_Point3D& point, const UgClipBox& box);

// For a polygonal boundary. Its vertices are inside, the rest of its outline is not. The second omits the quick test
// against the circle that holds it.
bool IsUgPointInBoundary(const Zel_Point3D& point, const UgViewBoundary& boundary);
bool IsUgPointInBoundaryFan(const Zel_Point3D& point, const UgViewBoundary& boundary);

// Adds the pieces of the curve that lie inside the current view, flattened. A curve of the boundary itself is added
// whole. False when nothing lies inside.
bool ClipUgCurveToView(const st_curve_select& curve, SheetCurveList& list);

// The same for any curve.
bool SplitUgCurveAtViewBoundary(const st_curve_select& curve, SheetCurveList& list);

struct UgCurveSample {
  double parameter = 0.0;
  Zel_Point3D point;
};

struct UgCurveRun {
  UgCurveSample start;
  UgCurveSample end;
};

// These two sample at parameter steps of 0.001, and end a run at its last inside sample.
std::vector<UgCurveRun> FindUgCurveRunsNearCircle(double radius, const Zel_Point3D& centre,
                                                  const st_b_spline_curve& curve);
std::vector<UgCurveRun> FindUgCurveRunsInBoundary(const UgViewBoundary& boundary, const st_b_spline_curve& curve);

// This one takes a hundred steps, and a hundred more within each that crosses the box.
std::vector<UgCurveRun> FindUgCurveRunsInBox(const UgClipBox& box, const st_b_spline_curve& curve);

}  // namespace ostrel
