// Composite curves as contours: orienting their segments, closing their gaps and measuring their area.
// Only flattening and the removal of empty segments change which segments there are; none changes their order.
#pragma once

#include <span>

#include "records/curves.h"

namespace ostrel {

// Whether every segment ends where the next starts, and the last where the first does.
bool st_is_closed_composite_curve(const st_segmented_curve& composite, double tolerance);

// Reverses, in place, the curves that run against their neighbours. The first compares x and y only.
void st_chain_composite_curve(st_segmented_curve& composite);
void st_chain_composite_curve_3d(st_segmented_curve& composite);

void st_remove_null_segments(st_segmented_curve& composite);

// Puts a straight B-spline on the layer ADD_SEGMENT_IN_LAYER into every gap wider than the tolerance, that between the
// last and the first segment included. Fewer than two segments are left alone.
void st_close_composite_curve_gaps(st_segmented_curve& composite, double tolerance);

// The same for a contour in the XY plane, of one segment or more: gaps above 1e-6 in x and y get a line at z = 0.
void st_bridge_composite_curve_gaps(st_segmented_curve& composite);

// A new composite that shares the segments, with those of nested composites in their place. Null when none is nested.
Ref<st_composite_curve> st_flatten_composite_curve(const st_segmented_curve& composite);

// The area under a polygon in the XY plane. For a closed one it is negative when it runs counter-clockwise.
double st_polyline_area_term(std::span<const Zel_Point3D> points);

// The same for a contour with its gaps bridged: over samples of its curves, or over their control polygons.
double st_composite_curve_area(const st_segmented_curve& composite);
double st_composite_curve_area_exact(const st_segmented_curve& composite);

}  // namespace ostrel
