// Reversal, transformation and projection of records. All act on the control points.
#pragma once

#include "nurbs/my_nurbs/curve/record.h"
#include "nurbs/my_nurbs/surface/record.h"
#include "nurbs/my_nurbs/vectors.h"
#include "nurbs/my_nurbs/work_area.h"

namespace ostrel {

// The clamped curve run backwards over the same interval.
MyNurbsStatus my_N_crv_reverse(const MyNurbsCurveRecord& curve, MyNurbsCurveRecord& output);

// The matrix is 4 by 4: its rows give x, y, z and their common divisor. The weight stays, and so does a missing z.
MyNurbsPoint my_N_transform_point(const MyNurbsPoint& point, const MyNurbsMatrix& matrix);
void my_N_crv_transform(MyNurbsCurveRecord& curve, const MyNurbsMatrix& matrix);
void my_N_srf_transform(MyNurbsSurfaceRecord& surface, const MyNurbsMatrix& matrix);

struct MyNurbsProjection {
  enum class Mode { Parallel = 1, Central = 2 };

  MyNurbsPlane plane;
  Mode mode = Mode::Parallel;
  Zel_Point3D source;  // the direction of a parallel projection, the eye of a central one
};

// Fails with error Degenerate for a direction that lies in the plane, and with UnsafeDivision for a control point that
// is level with the eye.
MyNurbsStatus my_N_crv_project(const MyNurbsCurveRecord& curve, const MyNurbsProjection& projection,
                               MyNurbsCurveRecord& output);

}  // namespace ostrel
