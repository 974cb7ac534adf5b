// The boundaries of a face, that is of a curve-bounded surface, as composite curves that share the face's curves.
#pragma once

#include <cstddef>
#include <vector>

#include "records/geometry/held.h"
#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// In the parameter space of the surface. Null when a segment has no curve there.
Ref<st_composite_curve> BoundaryInParameterSpace(const st_boundary_curve& boundary);
// In model space, without the segments that have no curve there. Null when none has one, and for an inner boundary
// with a pcurve among its segments.
Ref<st_composite_curve> BoundaryInModelSpace(const st_boundary_curve& boundary);

// -1 for a face without any boundary.
int st_count_inner_boundaries(const st_curve_bounded_surface& face);

// Null also when the face has no such boundary. The index counts the inner boundaries only.
Ref<st_composite_curve> st_get_outer_boundary(const st_curve_bounded_surface& face);
Ref<st_composite_curve> st_get_outer_boundary_3d(const st_curve_bounded_surface& face);
Ref<st_composite_curve> st_get_inner_boundary(const st_curve_bounded_surface& face, std::size_t index);
Ref<st_composite_curve> st_get_inner_boundary_3d(const st_curve_bounded_surface& face, std::size_t index);

// The curves of all boundaries in parameter space.
std::vector<Ref<st_curve_select>> ParameterSpaceCurves(const st_curve_bounded_surface& face);

// A new select that shares the curve of an item, which is a curve or a curve select. Null for any other item.
Ref<st_curve_select> st_select_to_curve_select(const Ref<st_record>& item);

// The box from which growing starts.
inline constexpr ParameterBox kEmptyUvBox{{1e8, -1e8}, {1e8, -1e8}};

// Widens the box over x and y of the curve's control points.
void st_grow_uv_box(AnyCurve curve, ParameterBox& box);
ParameterBox st_uv_box_of_boundaries(const st_curve_bounded_surface& face);

// A segment whose pcurve, which names no surface, shares the B-spline.
Ref<st_composite_curve_segment> st_make_pcurve_segment(Ref<st_b_spline_curve> bspline);

Ref<st_boundary_curve> MakeBoundary(std::vector<Ref<st_composite_curve_segment>> segments, bool outer);

// The select of the face's rational B-spline surface with knots, also under a rectangular trim; null for another kind.
Ref<st_surface_select> FindBsplineBasis(const st_curve_bounded_surface& face);

// Makes the surface a rational B-spline with knots, and the rectangle of its knots the face's only boundary.
// False, and no change, when there is no surface or it does not convert.
bool st_bound_surface_by_domain(st_curve_bounded_surface& face);

}  // namespace ostrel
