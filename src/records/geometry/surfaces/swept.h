// Extrusions, ruled surfaces and surfaces of revolution as rational B-spline surfaces with knots. The generating curve
// runs along u. Each gives null when that curve does not convert.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// Extruded by the direction as it is stored; the magnitude is not applied.
Ref<st_b_spline_surface> st_extrusion_surface_to_bspline(const st_surface_of_linear_extrusion& extrusion);

// The curve is cut to the u range of the box. The stored direction becomes the whole extrusion vector, magnitude
// included, and is applied.
Ref<st_b_spline_surface> st_extrusion_surface_to_bspline_in_box(st_surface_of_linear_extrusion& extrusion,
                                                                const std::optional<ParameterBox>& box);

// Null also when the rails differ in degree, or in their numbers of knots or control points.
Ref<st_b_spline_surface> st_ruled_surface_to_bspline(const st_ruled_surface& ruled, const ParameterRange& u_range = {});

// Exact, in quadratic arcs of at most a quarter turn (The NURBS Book, A8.1).
Ref<st_b_spline_surface> st_revolution_surface_to_bspline(const st_surface_of_revolution& revolution,
                                                          const ParameterRange& angles);

// Interpolated through circles about the axis, without weights, so that v is the angle itself.
Ref<st_b_spline_surface> st_circular_sweep_to_bspline(const st_surface_of_revolution& revolution,
                                                      const ParameterRange& angles);

// The circle about the axis through each point, which lies at its angle 0.
std::vector<Ref<st_circle>> st_sweep_section_circles(const st_axis1_placement& axis,
                                                     std::span<const Zel_Point3D> profile_points);

}  // namespace ostrel
