// Circular and elliptical arcs as rational curve records.
#pragma once

#include "nurbs/my_nurbs/curve/record.h"

namespace ostrel {

// Angles are in degrees, from the x axis towards the y axis. An end that is not above the start is taken one turn
// later, and no arc is longer than one turn. The axes need not be unit vectors.
struct MyNurbsArcPlacement {
  Zel_Point3D centre;
  Zel_Vector3D x_axis;
  Zel_Vector3D y_axis;
  KitInterval angles;
};

MyNurbsArcPlacement my_N_get_placement(const KitAxisPlacement& placement, KitInterval angles);

// Degree 2 or 5; else error BadOption.
MyNurbsStatus my_N_arc(const MyNurbsArcPlacement& arc, double radius, int degree, MyNurbsCurveRecord& curve);

// One to four quadratic pieces (The NURBS Book, A7.1).
MyNurbsStatus my_N_arc_quadratic(const MyNurbsArcPlacement& arc, double radius, MyNurbsCurveRecord& curve);

// One quintic segment, cut out of the quintic that makes the whole circle. It keeps that one's parameters.
MyNurbsStatus my_N_arc_quintic(const MyNurbsArcPlacement& arc, double radius, MyNurbsCurveRecord& curve);

// The arc of the major radius, squeezed towards the x axis. The angles lie within 0 to 360.
MyNurbsStatus my_N_ellipse(const MyNurbsArcPlacement& arc, double major_radius, double minor_radius, int degree,
                           MyNurbsCurveRecord& curve);

}  // namespace ostrel
