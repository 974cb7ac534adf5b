// Brings faces back to unit parameters after a change of scale has stretched the directions of their surfaces.
#pragma once

#include <span>

#include "toolkit/topology/faces.h"

namespace ostrel {

// Normalises the surface, and scales the face's box and the curves of its coedges so that the boundary stays put.
void RescaleFaceParameterSpace(const Zel_SmartPtr<Zel_Face>& face);

// The same for faces that may share surfaces: all are measured before any surface is normalised.
void RescaleFaceParameterSpaces(std::span<const Zel_SmartPtr<Zel_Face>> faces);

// Scales x and y of a curve in a parameter plane, in place or by replacing it. -1000, and no change, unless it is a
// polyline, a NURBS curve, a line or an ellipse.
int ScaleParameterCurve(Zel_SmartPtr<Zel_Curve>& curve, double u_factor, double v_factor);

constexpr Zel_Point3D ScalePointXY(const Zel_Point3D& point, double u_factor, double v_factor) {
  return {point.x * u_factor, point.y * v_factor, point.z};
}

}  // namespace ostrel
