// Raising the degree of a curve record without changing its shape.
#pragma once

#include <span>

#include "nurbs/my_nurbs/curve/record.h"
#include "nurbs/my_nurbs/work_area.h"

namespace ostrel {

// Fails, and leaves the output alone, with error BadDegree for a negative `rise` or too high a result, and with
// BadKnots unless my_N_knots_check passes the curve.
MyNurbsStatus my_N_crv_elevate(const MyNurbsCurveRecord& curve, int rise, MyNurbsCurveRecord& output);

// Fills every row of a square matrix with that row of Pascal's triangle.
void my_N_binomials(const MyNurbsMatrix& triangle);

// Cell (i, j) becomes the share of point j of a Bezier segment in point i of the elevated one.
MyNurbsStatus my_N_elevate_coefficients(int degree, int rise, MyNurbsMatrix& coefficients, MyNurbsWorkArea& work);

// Writes the points first..last of the elevated segment. Coefficients that are not allocated are worked out here.
MyNurbsStatus my_N_bezier_elevate(std::span<const MyNurbsPoint> segment, int rise, MyNurbsMatrix coefficients,
                                  int first, int last, std::span<MyNurbsPoint> elevated);

}  // namespace ostrel
