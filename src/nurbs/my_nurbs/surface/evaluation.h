// Points and derivatives of a surface record, in B-spline form and in power-basis form.
#pragma once

#include <optional>
#include <vector>

#include "nurbs/evaluate.h"
#include "nurbs/kit/context.h"
#include "nurbs/my_nurbs/surface/record.h"

namespace ostrel {

struct MyNurbsSurfacePlace {
  double u = 0.0;
  double v = 0.0;
  bspline::Side u_side = bspline::Side::Right;
  bspline::Side v_side = bspline::Side::Right;
};

// The derivatives that are asked for. An order above bspline::kMaxDerivative fails with error Degenerate.
struct MyNurbsOrders {
  int u = 0;
  int v = 0;
  bool triangular = false;  // with equal orders: only the derivatives whose total order is within them

  bool Includes(int a, int b) const { return !triangular || u != v || a + b <= u; }
};

// Rows and columns of the net, the last ones included.
struct MyNurbsNetWindow {
  int first_row = 0;
  int last_row = 0;
  int first_column = 0;
  int last_column = 0;
};

std::optional<Zel_Point3D> my_N_srf_point(const MyNurbsSurfaceRecord& surface, const MyNurbsSurfacePlace& place);

// The Cartesian control points of a window, row by row; else error BadIndex.
MyNurbsStatus my_N_srf_points_window(const MyNurbsSurfaceRecord& surface, const MyNurbsNetWindow& window,
                                     std::vector<Zel_Point3D>& grid);

// Both give the window of the control points that act at the place, and fill the table with the derivatives of their
// basis functions, plain or rational, row by row.
std::optional<MyNurbsNetWindow> my_N_srf_ders_basis(const MyNurbsSurfaceRecord& surface,
                                                    const MyNurbsSurfacePlace& place, const MyNurbsOrders& orders,
                                                    std::vector<SurfaceBasisJet>& table);
std::optional<MyNurbsNetWindow> my_N_srf_rat_ders_basis(const MyNurbsSurfaceRecord& surface,
                                                        const MyNurbsSurfacePlace& place, const MyNurbsOrders& orders,
                                                        std::vector<SurfaceBasisJet>& table);

// Writes the derivatives that are asked for and leaves the other entries alone.
MyNurbsStatus my_N_srf_derivs(NurbsKitContext& context, const MyNurbsSurfaceRecord& surface,
                              const MyNurbsSurfacePlace& place, const MyNurbsOrders& orders, bspline::SurfaceJet& jet);

// In power-basis form, point (i, j) of the net is the coefficient of u^i v^j and the knots play no part.
Zel_Point3D my_N_srf_power_point(const MyNurbsSurfaceRecord& surface, KitUv place);
MyNurbsStatus my_N_srf_power_derivs(const MyNurbsSurfaceRecord& surface, KitUv place, const MyNurbsOrders& orders,
                                    bspline::SurfaceJet& jet);

}  // namespace ostrel
