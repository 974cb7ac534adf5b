// The records that are straight in at least one direction: lines, bilinear surfaces and extrusions.
#pragma once

#include <array>

#include "nurbs/my_nurbs/curve/record.h"
#include "nurbs/my_nurbs/surface/record.h"

namespace ostrel {

// The segment from `start` to start + extent.
MyNurbsStatus my_N_crv_line(const Zel_Point3D& start, const Zel_Vector3D& extent, MyNurbsCurveRecord& curve);

// The corners are those at (u, v) = (0, 0), (1, 0), (0, 1) and (1, 1).
MyNurbsStatus my_N_srf_bilinear(const std::array<Zel_Point3D, 4>& corners, MyNurbsSurfaceRecord& surface);

// Sweeps the curve by `distance` along `direction`, which becomes the surface's direction `swept`. A planar curve is
// given a z of 0 first.
MyNurbsStatus my_N_srf_extrude(MyNurbsCurveRecord& curve, const Zel_Vector3D& direction, double distance,
                               MyNurbsDirection swept, MyNurbsSurfaceRecord& surface);

void my_N_crv_make_planar(MyNurbsCurveRecord& curve);
void my_N_crv_set_z_zero(MyNurbsCurveRecord& curve);

}  // namespace ostrel
