// Reversal, transformation and projection of records.
#include "nurbs/my_nurbs/mapping.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ostrel {
namespace {

// Reverses, transforms and projects records by way of their control points; only reversal also
// changes knots. Transformation and projection take each point to Cartesian form, move it there
// and store it again with its weight. Reversal and projection first copy the curve to the output
// and then work on that copy, which lets the input serve as the output. A parallel projection
// slides points along a unit ray, and a central one scales them about the eye.
MyNurbsStatus ProjectAlong(const MyNurbsPlane& plane, const Zel_Vector3D& direction, std::span<MyNurbsPoint> points) {
  const auto normal = my_N_normalize(plane.normal);
  const auto ray = my_N_normalize(direction);
  if (!normal || !ray) return MyNurbsStatus::Failed;
  const double cosine = normal->Dot(*ray);
  if (std::abs(cosine) < kMyNurbsParallel) return ReportNurbsError(MyNurbsError::Degenerate);
  for (MyNurbsPoint& stored : points) {
    const Zel_Point3D point = my_N_to_cartesian(stored);
    stored = my_N_make_point(point + *ray * (normal->Dot(Zel_Vector3D(point, plane.point)) / cosine), stored.w);
  }
  return MyNurbsStatus::Ok;
}

MyNurbsStatus ProjectFrom(const MyNurbsPlane& plane, const Zel_Point3D& eye, std::span<MyNurbsPoint> points) {
  // The normal need not have unit length, since it cancels in the quotient of the two depths.
  const double plane_depth = plane.normal.Dot(Zel_Vector3D(plane.point, eye));
  for (MyNurbsPoint& stored : points) {
    const Zel_Point3D point = my_N_to_cartesian(stored);
    const double depth = plane.normal.Dot(Zel_Vector3D(point, eye));
    if (my_N_division_unsafe(plane_depth, depth)) return ReportNurbsError(MyNurbsError::UnsafeDivision);
    // With the eye at height 10 over the plane and a point at height 5, the depths are 10 and 5.
    // The scale is 2, which doubles the point's offset from the eye and puts it on the plane.
    const double scale = plane_depth / depth;
    // Multiplying the weight by the depth makes the projected control points of a rational curve
    // describe the projection of the curve itself. A point without a weight stays without one.
    stored = my_N_make_point(point * scale + eye * (1.0 - scale), stored.HasWeight() ? stored.w * depth : stored.w);
  }
  return MyNurbsStatus::Ok;
}

}  // namespace

MyNurbsStatus my_N_crv_reverse(const MyNurbsCurveRecord& curve, MyNurbsCurveRecord& output) {
  if (Failed(my_N_crv_copy(curve, output))) return MyNurbsStatus::Failed;
  const int count = output.PointCount();
  // With an odd count the middle point stays where it is.
  for (int i = 0; i < count / 2; ++i) my_N_swap_points(output.points[i], output.points[count - 1 - i]);

  std::vector<double>& knots = output.knots.values;
  const double mirror = knots.front() + knots.back();
  const std::span<double> interior(knots.begin() + output.Degree() + 1, knots.begin() + count);
  std::ranges::reverse(interior);
  // Reversing first and then mirroring keeps the knots ascending: on 0..4, the interior knots 1, 2
  // become 2, 1 and then 3 - in order, 2, 3. The clamped ends mirror into each other, so they are
  // left alone and stay exact.
  for (double& knot : interior) knot = mirror - knot;
  return MyNurbsStatus::Ok;
}

MyNurbsPoint my_N_transform_point(const MyNurbsPoint& point, const MyNurbsMatrix& matrix) {
  const Zel_Point3D from = my_N_to_cartesian(point);
  const auto row = [&](int r) {
    return matrix.At(r, 0) * from.x + matrix.At(r, 1) * from.y + matrix.At(r, 2) * from.z + matrix.At(r, 3);
  };
  // Dividing by the fourth row brings the result back to Cartesian form; that row must not come
  // out as zero for the point.
  MyNurbsPoint result = my_N_make_point(Zel_Point3D{row(0), row(1), row(2)} / row(3), point.w);
  // Keeps a planar point planar, whatever z the matrix gave it.
  if (!point.HasZ()) result.z = MyNurbsPoint::kNoZ;
  return result;
}

void my_N_crv_transform(MyNurbsCurveRecord& curve, const MyNurbsMatrix& matrix) {
  for (MyNurbsPoint& point : curve.points) point = my_N_transform_point(point, matrix);
}

void my_N_srf_transform(MyNurbsSurfaceRecord& surface, const MyNurbsMatrix& matrix) {
  for (MyNurbsPoint& point : surface.net) point = my_N_transform_point(point, matrix);
}

MyNurbsStatus my_N_crv_project(const MyNurbsCurveRecord& curve, const MyNurbsProjection& projection,
                               MyNurbsCurveRecord& output) {
  if (Failed(my_N_crv_copy(curve, output))) return MyNurbsStatus::Failed;
  switch (projection.mode) {
    case MyNurbsProjection::Mode::Parallel:
      // The same field serves as a direction here and as the eye's position in the central case.
      return ProjectAlong(projection.plane, Zel_Vector3D(projection.source), output.points);
    case MyNurbsProjection::Mode::Central:
      return ProjectFrom(projection.plane, projection.source, output.points);
  }
  return ReportNurbsError(MyNurbsError::BadOption);
}

}  // namespace ostrel
