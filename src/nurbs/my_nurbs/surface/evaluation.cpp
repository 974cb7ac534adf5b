// Evaluation of surface records.
#include "nurbs/my_nurbs/surface/evaluation.h"

#include <atomic>
#include <cstddef>

#include "nurbs/my_nurbs/curve/evaluation.h"
#include "nurbs/quotient_rule.h"

namespace ostrel {
namespace {

using bspline::Homogeneous;

// Holds the scratch of the context for one evaluation.
class ScratchGuard {
 public:
  explicit ScratchGuard(DerivScratch& scratch) : busy_(scratch.busy) {
    // Spins until the previous holder has cleared the flag. Acquire pairs with the release in the
    // destructor, so this thread sees the finished writes to the scratch. A thread that already
    // holds the guard must not take it again, as it would wait for itself.
    while (busy_.test_and_set(std::memory_order_acquire)) {
    }
  }
  // A copy would clear the flag a second time, perhaps while another thread holds the scratch.
  ScratchGuard(const ScratchGuard&) = delete;
  ScratchGuard& operator=(const ScratchGuard&) = delete;
  ~ScratchGuard() { busy_.clear(std::memory_order_release); }

 private:
  std::atomic_flag& busy_;
};

MyNurbsStatus CheckOrders(const MyNurbsOrders& orders) {
  if (orders.u <= bspline::kMaxDerivative && orders.v <= bspline::kMaxDerivative) return MyNurbsStatus::Ok;
  return ReportNurbsError(MyNurbsError::Degenerate);
}

// Visits the pairs that Includes accepts. Triangular orders of 2 and 2 give (0,0), (0,1), (0,2),
// (1,0), (1,1) and (2,0). The inner loop may stop at the first pair left out, because the total
// order only grows with b.
template <typename Visit>
void ForEachOrder(const MyNurbsOrders& orders, const Visit& visit) {
  for (int a = 0; a <= orders.u; ++a) {
    for (int b = 0; b <= orders.v && orders.Includes(a, b); ++b) visit(a, b);
  }
}

// A derivative of the polynomial with these coefficients, by Horner's rule.
template <typename CoefficientAt>
Homogeneous PolynomialDerivative(int count, int order, double t, const CoefficientAt& coefficient_at) {
  Homogeneous sum;
  // Terms below `order` vanish in the derivative, so the loop ends there. For an order of `count`
  // or more it doesn't run at all.
  for (int power = count - 1; power >= order; --power) {
    // The factor that differentiation puts before the term: for power 4 and order 2 it is 4 * 3 =
    // 12. With four coefficients and order 1 the loops build ((3 c3) t + 2 c2) t + c1.
    double factor = 1.0;
    for (int k = 0; k < order; ++k) factor *= power - k;
    Homogeneous next;
    next.AddScaled(t, sum);
    next.AddScaled(factor, coefficient_at(power));
    sum = next;
  }
  return sum;
}

// The inner polynomial in v turns row i into one value, which then serves as the coefficient of
// u^i in the outer one.
Homogeneous PowerDerivative(const MyNurbsSurfaceRecord& surface, KitUv place, int a, int b) {
  Homogeneous sum = PolynomialDerivative(surface.u_count, a, place.u, [&](int i) {
    return PolynomialDerivative(surface.v_count, b, place.v, [&](int j) { return surface.At(i, j).Unmarked(); });
  });
  // Unmarked gives every coefficient without a weight a w of 1, and powers, unlike basis
  // functions, don't add up to 1. For a 2 by 2 net at u = v = 1 the sum would be 4, so the
  // constant weight 1 and its zero derivatives are put in by hand.
  if (!surface.IsRational()) sum.w = a == 0 && b == 0 ? 1.0 : 0.0;
  return sum;
}

}  // namespace

std::optional<Zel_Point3D> my_N_srf_point(const MyNurbsSurfaceRecord& surface, const MyNurbsSurfacePlace& place) {
  bspline::BasisRow u_values;
  bspline::BasisRow v_values;
  const auto u_span = my_N_basis(surface.u_knots, place.u, place.u_side, u_values);
  const auto v_span = my_N_basis(surface.v_knots, place.v, place.v_side, v_values);
  if (!u_span || !v_span) return std::nullopt;
  // Each row is combined along v while still homogeneous, and the rows are then combined along u.
  // The division by the weight must wait until the end, or a rational surface would come out
  // wrong.
  const auto row_at = [&](int i) {
    return bspline::Combine(v_values, surface.v_knots.degree, *v_span,
                            [&](int j) { return surface.At(i, j).Unmarked(); });
  };
  return bspline::Combine(u_values, surface.u_knots.degree, *u_span, row_at).Cartesian();
}

MyNurbsStatus my_N_srf_points_window(const MyNurbsSurfaceRecord& surface, const MyNurbsNetWindow& window,
                                     std::vector<Zel_Point3D>& grid) {
  // Also refuses a range whose last index is before its first. An index equal to the count is
  // already outside.
  const auto is_range = [](int first, int last, int count) { return 0 <= first && first <= last && last < count; };
  if (!is_range(window.first_row, window.last_row, surface.u_count) ||
      !is_range(window.first_column, window.last_column, surface.v_count)) {
    return my_N_error_hook(MyNurbsError::BadIndex);
  }
  // Cleared only after the checks, so a refused window leaves the caller's grid as it was.
  grid.clear();
  for (int i = window.first_row; i <= window.last_row; ++i) {
    for (int j = window.first_column; j <= window.last_column; ++j) grid.push_back(my_N_to_cartesian(surface.At(i, j)));
  }
  return MyNurbsStatus::Ok;
}

std::optional<MyNurbsNetWindow> my_N_srf_ders_basis(const MyNurbsSurfaceRecord& surface,
                                                    const MyNurbsSurfacePlace& place, const MyNurbsOrders& orders,
                                                    std::vector<SurfaceBasisJet>& table) {
  bspline::BasisRows u_rows;
  bspline::BasisRows v_rows;
  const auto u_span = my_N_ders_basis(surface.u_knots, place.u, place.u_side, orders.u, u_rows);
  const auto v_span = my_N_ders_basis(surface.v_knots, place.v, place.v_side, orders.v, v_rows);
  if (!u_span || !v_span) return std::nullopt;

  table.clear();
  // The functions are stored row by row, in the order in which my_N_srf_points_window lists the
  // points of the same window, so entry k of one belongs to entry k of the other. Degrees 3 and 2
  // give 4 * 3 = 12 entries.
  for (int i = 0; i <= surface.u_knots.degree; ++i) {
    for (int j = 0; j <= surface.v_knots.degree; ++j) {
      SurfaceBasisJet& function = table.emplace_back();
      ForEachOrder(orders, [&](int a, int b) { function[a][b] = u_rows[a][i] * v_rows[b][j]; });
    }
  }
  // The functions that act on a span are those of the span's index and of the `degree` indices
  // before it: span 5 with degree 3 gives rows 2 to 5.
  return MyNurbsNetWindow{*u_span - surface.u_knots.degree, *u_span, *v_span - surface.v_knots.degree, *v_span};
}

std::optional<MyNurbsNetWindow> my_N_srf_rat_ders_basis(const MyNurbsSurfaceRecord& surface,
                                                        const MyNurbsSurfacePlace& place, const MyNurbsOrders& orders,
                                                        std::vector<SurfaceBasisJet>& table) {
  const auto window = my_N_srf_ders_basis(surface, place, orders, table);
  if (!window) return std::nullopt;

  // Collects the derivatives of the weight function, so it has to start at zero.
  SurfaceBasisJet weight{};
  auto weighted = table.begin();
  for (int i = window->first_row; i <= window->last_row; ++i) {
    for (int j = window->first_column; j <= window->last_column; ++j, ++weighted) {
      // Each function is multiplied by its control point's weight before it is added, so the sum
      // is the weight function in the same derivatives.
      ForEachOrder(orders, [&](int a, int b) {
        (*weighted)[a][b] *= surface.At(i, j).Unmarked().w;
        weight[a][b] += (*weighted)[a][b];
      });
    }
  }
  // A second pass, because the quotient rule needs the weight function summed over the whole
  // window.
  for (SurfaceBasisJet& function : table) {
    bspline::ApplyQuotientRule(
        orders.u, orders.v, [&](int a, int b) -> double& { return function[a][b]; },
        [&](int a, int b) { return weight[a][b]; });
  }
  return window;
}

MyNurbsStatus my_N_srf_derivs(NurbsKitContext& context, const MyNurbsSurfaceRecord& surface,
                              const MyNurbsSurfacePlace& place, const MyNurbsOrders& orders, bspline::SurfaceJet& jet) {
  if (Failed(CheckOrders(orders))) return MyNurbsStatus::Failed;
  DerivScratch& scratch = context.scratch;
  // Taken before the first use of the table and the window, and held until the return, since the
  // sums below still read both.
  const ScratchGuard guard(scratch);
  // The rational table has the weights and the division built in, so in both cases plain Cartesian
  // points are what it must be combined with.
  const auto window = surface.IsRational() ? my_N_srf_rat_ders_basis(surface, place, orders, scratch.table)
                                           : my_N_srf_ders_basis(surface, place, orders, scratch.table);
  if (!window || Failed(my_N_srf_points_window(surface, *window, scratch.window))) return MyNurbsStatus::Failed;

  ForEachOrder(orders, [&](int a, int b) {
    Zel_Vector3D sum;
    for (std::size_t k = 0; k < scratch.window.size(); ++k) {
      sum = sum + Zel_Vector3D(scratch.window[k]) * scratch.table[k][a][b];
    }
    jet[a][b] = sum;
  });
  return MyNurbsStatus::Ok;
}

Zel_Point3D my_N_srf_power_point(const MyNurbsSurfaceRecord& surface, KitUv place) {
  return PowerDerivative(surface, place, 0, 0).Cartesian();
}

MyNurbsStatus my_N_srf_power_derivs(const MyNurbsSurfaceRecord& surface, KitUv place, const MyNurbsOrders& orders,
                                    bspline::SurfaceJet& jet) {
  if (Failed(CheckOrders(orders))) return MyNurbsStatus::Failed;
  bspline::HomogeneousSurfaceJet homogeneous;
  ForEachOrder(orders, [&](int a, int b) { homogeneous[a][b] = PowerDerivative(surface, place, a, b); });
  // The division works on the full rectangle of orders. Entries that a triangular request leaves
  // out were never computed, so the loop below writes zero vectors for them; entries beyond the
  // orders stay untouched.
  const bspline::SurfaceJet all = bspline::DivideByWeight(homogeneous, orders.u, orders.v);
  for (int a = 0; a <= orders.u; ++a) {
    for (int b = 0; b <= orders.v; ++b) jet[a][b] = orders.Includes(a, b) ? all[a][b] : Zel_Vector3D{};
  }
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
