// Planes, cylinders, cones, spheres and tori as rational B-spline surfaces with knots. The round ones are swept about
// their axis: in the result u runs along the profile and v is the angle. Null when the sweep fails.
#pragma once

#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// The box holds the angles, then the heights.
Ref<st_b_spline_surface> st_cylinder_to_bspline_in_box(const st_cylindrical_surface& cylinder, const ParameterBox& box);
// The box holds the heights, then the angles.
Ref<st_b_spline_surface> st_cone_to_bspline_in_box(const st_conical_surface& cone, const ParameterBox& box);
// From pole to pole, over the angles in the box's u range.
Ref<st_b_spline_surface> st_sphere_to_bspline_in_box(const st_spherical_surface& sphere, const ParameterBox& box);
// The whole tube, over the angles in the box's v range.
Ref<st_b_spline_surface> st_torus_to_bspline_in_box(const st_toroidal_surface& torus, const ParameterBox& box);

Ref<st_surface_of_revolution> st_sphere_to_revolution(const st_spherical_surface& sphere);
Ref<st_surface_of_revolution> st_torus_to_revolution(const st_toroidal_surface& torus);

// The bilinear patch over a square of the plane, whose u and v are the plane's own x and y.
Ref<st_b_spline_surface> st_plane_to_bspline_patch(const st_plane& plane, const ParameterRange& side);

// A vector perpendicular to the direction, not normalised.
Zel_Vector3D st_perpendicular_direction(const Zel_Vector3D& direction);

}  // namespace ostrel
