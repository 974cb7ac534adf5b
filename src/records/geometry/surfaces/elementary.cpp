// Planes, cylinders, cones, spheres and tori as rational B-spline surfaces with knots.
#include "records/geometry/surfaces/elementary.h"

#include <cmath>
#include <utility>

#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/surfaces/swept.h"

namespace ostrel {
namespace {

// Builds the round surfaces by placing a profile in the half plane through the axis and revolving
// it: a straight line for cylinders and cones, a circle or half circle for tori and spheres.
// st_circular_sweep_to_bspline then turns the revolution into a B-spline over a range of angles. A
// plane needs no sweep and becomes a bilinear patch directly.
Ref<st_surface_of_revolution> RevolveAbout(const st_axis2_placement& position, Ref<st_record> profile) {
  Ref<st_surface_of_revolution> revolution = st_new_surface_of_revolution();
  revolution->swept_curve = st_new_curve_select(std::move(profile));
  revolution->axis_position = {position.location, position.axis};
  return revolution;
}

// A point of the half plane that is swept.
Zel_Point3D MeridianPoint(const st_axis2_placement& position, double radius, double height) {
  // Both directions enter as they are stored, so radius and height are true lengths only when the
  // placement holds unit vectors.
  return position.location + radius * position.ref_direction + height * position.axis;
}

// A distance of zero centres the circle on the axis, as the sphere needs; the torus passes its
// major radius, which sets the centre that far out.
Ref<st_circle> MeridianCircle(const st_axis2_placement& position, double distance_from_axis, double radius) {
  return st_new_circle_from_zel_points(MeridianPoint(position, distance_from_axis, 0.0), position.ref_direction,
                                       Normalized(position.axis.Cross(position.ref_direction)), radius);
}

// The cone whose radius grows by `slope` for each unit of height.
Ref<st_b_spline_surface> SweepGenerator(const st_axis2_placement& position, double radius, double slope,
                                        const ParameterRange& heights, const ParameterRange& angles) {
  // The radius belongs to height 0, at the placement's location. With radius 2, slope 0.5 and
  // heights 0 to 4, the line runs from radius 2 to radius 4.
  const auto at = [&](double height) { return MeridianPoint(position, radius + height * slope, height); };
  return st_circular_sweep_to_bspline(*RevolveAbout(position, MakeLine(at(heights.start), at(heights.end))), angles);
}

}  // namespace

Ref<st_b_spline_surface> st_cylinder_to_bspline_in_box(const st_cylindrical_surface& cylinder,
                                                       const ParameterBox& box) {
  // Slope 0 keeps the line parallel to the axis. The result has height along u and angle along v,
  // the reverse of the box, so a caller that needs the box's order must transpose it.
  return SweepGenerator(cylinder.position, cylinder.radius, 0.0, box.v, box.u);
}

Ref<st_b_spline_surface> st_cone_to_bspline_in_box(const st_conical_surface& cone, const ParameterBox& box) {
  // The semi-angle is in radians: pi / 4 makes the radius grow by one for each unit of height.
  return SweepGenerator(cone.position, cone.radius, std::tan(cone.semi_angle), box.u, box.v);
}

Ref<st_b_spline_surface> st_sphere_to_bspline_in_box(const st_spherical_surface& sphere, const ParameterBox& box) {
  return st_circular_sweep_to_bspline(*st_sphere_to_revolution(sphere), box.u);
}

Ref<st_b_spline_surface> st_torus_to_bspline_in_box(const st_toroidal_surface& torus, const ParameterBox& box) {
  return st_circular_sweep_to_bspline(*st_torus_to_revolution(torus), box.v);
}

Ref<st_surface_of_revolution> st_sphere_to_revolution(const st_spherical_surface& sphere) {
  constexpr int32_t kParameterIsMaster = 1;
  const auto pole = [&](double side) {
    return st_trim{side * kPi / 2, MeridianPoint(sphere.position, 0.0, side * sphere.radius), true};
  };
  // Half the circle is enough, since a whole one would sweep the sphere twice. For radius 3 the
  // trims hold the points 3 below and 3 above the centre on the axis, with the parameters -pi/2
  // and pi/2.
  Ref<st_trimmed_curve> meridian =
      st_new_trimmed_curve(st_new_curve_select(MeridianCircle(sphere.position, 0.0, sphere.radius)), pole(-1), pole(1));
  meridian->master_representation = kParameterIsMaster;
  return RevolveAbout(sphere.position, std::move(meridian));
}

Ref<st_surface_of_revolution> st_torus_to_revolution(const st_toroidal_surface& torus) {
  return RevolveAbout(torus.position, MeridianCircle(torus.position, torus.major_radius, torus.minor_radius));
}

Ref<st_b_spline_surface> st_plane_to_bspline_patch(const st_plane& plane, const ParameterRange& side) {
  const ConicFrame frame(plane.position);
  const auto [low, high] = side;
  // The knots are the plane coordinates of the corners themselves, which is what makes u and v
  // equal to x and y. The same range serves both directions, and the rows of points follow u.
  const SurfaceDirection direction{1, {{low, high}, {2, 2}}};
  return MakeBsplineSurface(
      direction, direction,
      {{frame.Point(low, low), frame.Point(low, high)}, {frame.Point(high, low), frame.Point(high, high)}});
}

// The smallest component becomes zero, and the two others change places, one of them with its sign.
Zel_Vector3D st_perpendicular_direction(const Zel_Vector3D& direction) {
  const auto [x, y, z] = static_cast<const Zel_Point3D&>(direction);
  const double size_x = std::abs(x);
  const double size_y = std::abs(y);
  const double size_z = std::abs(z);
  // Dropping the smallest component keeps the result well away from zero length for a direction
  // that is not zero itself; a zero direction gives zero. Of the two that remain, the smaller is
  // negated. For (1, 2, 3) the x component is dropped and the result is (0, 3, -2), whose dot
  // product with the direction is 6 - 6 = 0.
  if (size_y <= size_x && size_y <= size_z) return size_x <= size_z ? Zel_Vector3D(z, 0, -x) : Zel_Vector3D(-z, 0, x);
  if (size_x <= size_y && size_x <= size_z) return size_y <= size_z ? Zel_Vector3D(0, z, -y) : Zel_Vector3D(0, -z, y);
  return size_x <= size_y ? Zel_Vector3D(y, -x, 0) : Zel_Vector3D(-y, x, 0);
}

}  // namespace ostrel
