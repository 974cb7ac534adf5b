// Lines, bilinear surfaces and extrusions.
#include "nurbs/my_nurbs/straight_shapes.h"

#include "nurbs/my_nurbs/vectors.h"

namespace ostrel {
namespace {

// The points get no weight, so the segment is polynomial; two points are what knots of degree 1
// with a single span call for.
MyNurbsCurveRecord Segment(const Zel_Point3D& start, const Zel_Point3D& end) {
  return {{my_N_make_point(start), my_N_make_point(end)}, BezierKnots(1)};
}

}  // namespace

MyNurbsStatus my_N_crv_line(const Zel_Point3D& start, const Zel_Vector3D& extent, MyNurbsCurveRecord& curve) {
  return my_N_crv_copy(Segment(start, start + extent), curve);
}

MyNurbsStatus my_N_srf_bilinear(const std::array<Zel_Point3D, 4>& corners, MyNurbsSurfaceRecord& surface) {
  return DeliverSurface(SurfaceFromLines({Segment(corners[0], corners[1]), Segment(corners[2], corners[3])},
                                         MyNurbsDirection::U, BezierKnots(1)),
                        surface);
}

MyNurbsStatus my_N_srf_extrude(MyNurbsCurveRecord& curve, const Zel_Vector3D& direction, double distance,
                               MyNurbsDirection swept, MyNurbsSurfaceRecord& surface) {
  if (Failed(CheckDirection(swept))) return MyNurbsStatus::Failed;
  // The moved copy below gets a real z at every point, so both lines need one. The caller's own
  // curve is changed, and stays so if a later step fails.
  if (!curve.HasZ()) my_N_crv_set_z_zero(curve);
  const auto unit = my_N_normalize(direction);
  auto moved = my_N_crv_dup(curve);
  if (!unit || !moved) return MyNurbsStatus::Failed;
  // The shift is made in Cartesian space and the weight multiplied back in. With x = 4, w = 2 and
  // a shift of 3, the point goes from 2 to 5 and is stored as 10; adding 3 to the stored 4 would
  // shift it by only 1.5.
  for (MyNurbsPoint& point : moved->points)
    point = my_N_make_point(my_N_to_cartesian(point) + *unit * distance, point.w);
  return DeliverSurface(SurfaceFromLines({curve, *moved}, Across(swept), BezierKnots(1)), surface);
}

void my_N_crv_make_planar(MyNurbsCurveRecord& curve) {
  for (MyNurbsPoint& point : curve.points) point.z = MyNurbsPoint::kNoZ;
}

void my_N_crv_set_z_zero(MyNurbsCurveRecord& curve) {
  for (MyNurbsPoint& point : curve.points) point.z = 0.0;
}

}  // namespace ostrel
