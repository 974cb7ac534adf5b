// Basis functions, points and derivatives of a curve record. Nothing here allocates.
#pragma once

#include <optional>
#include <span>

#include "nurbs/evaluate.h"
#include "nurbs/my_nurbs/curve/record.h"

namespace ostrel {

// These three fill in the functions that are not zero at u, and give the span. Orders above bspline::kMaxDerivative
// fail.
std::optional<int> my_N_basis(const bspline::Knots& knots, double u, bspline::Side side, bspline::BasisRow& values);
std::optional<int> my_N_ders_basis(const bspline::Knots& knots, double u, bspline::Side side, int order,
                                   bspline::BasisRows& rows);
// The rational functions, which are to be summed against the Cartesian control points.
std::optional<int> my_N_rat_ders_basis(const MyNurbsCurveRecord& curve, double u, bspline::Side side, int order,
                                       bspline::BasisRows& rows);

// Writes the control points first..last in Cartesian form and gives that part of the buffer; else error BadIndex.
std::optional<std::span<Zel_Point3D>> my_N_crv_points_range(const MyNurbsCurveRecord& curve, int first, int last,
                                                            std::span<Zel_Point3D> buffer);

std::optional<Zel_Point3D> my_N_crv_point(const MyNurbsCurveRecord& curve, double u,
                                          bspline::Side side = bspline::Side::Right);
std::optional<bspline::CurveJet> my_N_crv_derivs(const MyNurbsCurveRecord& curve, double u, bspline::Side side,
                                                 int order);

bool my_N_crv_is_closed(const MyNurbsCurveRecord& curve);

struct MyNurbsInversionTolerances {
  double distance = kMyNurbsCoincidence;  // from the point, and of a step along the curve
  double cosine = kMyNurbsCoincidence;    // between the tangent and the way to the point
};

struct MyNurbsCurvePlace {
  double parameter = 0.0;
  Zel_Point3D point;
};

// The place nearest to `point`, by Newton's iteration from the parameter `start`; else error NoConvergence.
std::optional<MyNurbsCurvePlace> my_N_crv_invert_point(const MyNurbsCurveRecord& curve, const Zel_Point3D& point,
                                                       double start, const MyNurbsInversionTolerances& tolerances = {});

}  // namespace ostrel
