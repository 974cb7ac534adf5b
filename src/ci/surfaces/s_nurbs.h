// The Ci rational B-spline surface.
#pragma once

#include <memory>
#include <optional>

#include "ci/surfaces/patches.h"
#include "ci/surfaces/surface.h"

namespace ostrel::ci {

// The net has one row for each index along u. Work on a surface whose degrees, net and knots do not fit together
// throws Zel_Ci_ERR_MATRICE_INVALIDE.
class S_NURBS : public Duplicable<S_NURBS, SURFACE> {
 public:
  static constexpr ClassTexts kClass{"44", "S_NURBS"};

  S_NURBS() = default;
  S_NURBS(int degree_u, int degree_v, Ci_MAT_MPOINT net, Ci_MAT_DOUBLE knots_u, Ci_MAT_DOUBLE knots_v);
  S_NURBS(const S_NURBS& other);

  static std::unique_ptr<S_NURBS> new_nurbs(int degree_u, int degree_v, Ci_MAT_MPOINT net, Ci_MAT_DOUBLE knots_u,
                                            Ci_MAT_DOUBLE knots_v);
  std::unique_ptr<S_NURBS> copy_as_nurbs() const { return new_nurbs(degree_u_, degree_v_, net_, knots_u_, knots_v_); }

  int degre_u() const { return degree_u_; }
  int degre_v() const { return degree_v_; }
  int nb_points_u() const { return net_.rows(); }
  int nb_points_v() const { return net_.cols(); }
  static int constante_classe() { return 1; }

  // Call libere_cache after a change through these to a surface that has been evaluated.
  void set_degres(int degree_u, int degree_v);
  Ci_MAT_MPOINT& net() { return net_; }
  Ci_MAT_DOUBLE& knots_u() { return knots_u_; }
  Ci_MAT_DOUBLE& knots_v() { return knots_v_; }
  const Ci_MAT_MPOINT& net() const { return net_; }
  void libere_cache();

  // Knots are the same only when they are exactly equal.
  bspline::DistinctKnots distinct_knots_u() const { return bspline::GatherKnots(knots_u_.cells()); }
  bspline::DistinctKnots distinct_knots_v() const { return bspline::GatherKnots(knots_v_.cells()); }

  // Whether the weights differ: anywhere (the answer is kept), along some column, along some row.
  bool est_rationnelle();
  void set_rationnelle(bool rational) { rational_ = rational; }
  bool rationnelle_en_u() const;
  bool rationnelle_en_v() const;

  // 0 for a plane, 3 for anything else.
  int genre_surface() { return est_plane() ? 0 : 3; }

  double u_min() const override { return U().Start(); }
  double u_max() const override { return U().End(); }
  double v_min() const override { return V().Start(); }
  double v_max() const override { return V().End(); }

  // Also closes the gap of a surface that is nearly closed, and draws an edge that is nearly a point together.
  bool analyse_forme() override;

  // At the surface's own parameters, which are wrapped in a closed direction and else continue the end spans.
  PointStatus evalue(double u, double v, const SurfaceOutputs& outputs);
  PointStatus evalue_ordre1(double u, double v, POINT& point, L_VECTEUR& du, L_VECTEUR& dv, U_VECTEUR& normal) {
    return evalue(u, v, {&point, &du, &dv, &normal});
  }
  PointStatus evalue_ordre2(double u, double v, POINT& point, L_VECTEUR& du, L_VECTEUR& dv, U_VECTEUR& normal,
                            L_VECTEUR& duu, L_VECTEUR& dvv) {
    return evalue(u, v, {&point, &du, &dv, &normal, &duu, &dvv});
  }
  PointStatus evalue_normalise(double s, double t, const SurfaceOutputs& outputs) override {
    RequireFit();
    return evalue(U().At(s), V().At(t), outputs);
  }

  // Like evalue, but at a pole the derivative that vanishes, and with it the normal, is taken from close by.
  PointStatus evalue_robuste(double u, double v, const SurfaceOutputs& outputs);

  // Through the two iso-curves, without the patches. It gives no mixed derivative.
  PointStatus evalue_direct(double u, double v, const SurfaceOutputs& outputs) const;

  // Cuts the surface into the patches that evalue uses, which it does itself when there are none. A count of 0 asks
  // for one patch for each knot span, a smaller count for the first spans only.
  const MULPATCH& Decompose(int patches_u = 0, int patches_v = 0);

  void restreint(double s0, double s1, double t0, double t1) override;
  std::optional<C_NURBS> courbe_iso_u(double s) const override;
  std::optional<C_NURBS> courbe_iso_v(double t) const override;
  bool permute_uv() override;
  void param_depart(const POINT& target, double& s, double& t) override;

  // A piecewise Bezier surface of the same degrees that lies at `offset` along the normal. Null when none is found,
  // when its points are no numbers, and when it does not come within the tolerance in the work allowed for it.
  std::unique_ptr<S_NURBS> approx_offset(double offset);

  void AppendValue(Bytes& value) const override;

 private:
  ReducedKnots U() const { return {knots_u_, degree_u_}; }
  ReducedKnots V() const { return {knots_v_, degree_v_}; }
  bool Fits() const { return U().Fits(net_.rows()) && V().Fits(net_.cols()); }
  void RequireFit() const;
  void RestrictAlongU(double s0, double s1);
  void WrapIntoDomain(double& u, double& v);

  // The control point of an iso-curve: the net's row i, or its column j, at a parameter of the span.
  Homogeneous RowAt(int i, const KnotSpan& span, double v) const;
  Homogeneous ColumnAt(int j, const KnotSpan& span, double u) const;

  int degree_u_ = 0;
  int degree_v_ = 0;
  Ci_MAT_MPOINT net_;
  Ci_MAT_DOUBLE knots_u_;
  Ci_MAT_DOUBLE knots_v_;
  std::optional<bool> rational_;
  std::unique_ptr<MULPATCH> patches_;
};

}  // namespace ostrel::ci
