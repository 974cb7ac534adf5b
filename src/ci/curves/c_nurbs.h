// The Ci rational B-spline curve, and interpolation by one.
#pragma once

#include <memory>
#include <new>
#include <optional>

#include "ci/curves/knot_span.h"

namespace ostrel::ci {

// Evaluating a curve whose degree, points and knots do not fit together writes nothing; changing one throws.
class C_NURBS : public Named<C_NURBS, COURBE> {
 public:
  static constexpr ClassTexts kClass{"6294", "C_NURBS"};

  C_NURBS() = default;
  C_NURBS(int degree, Ci_MAT_MPOINT points, Ci_MAT_DOUBLE knots)
      : degree_(degree), points_(std::move(points)), knots_(std::move(knots)) {}

  // A copy is in no list.
  C_NURBS(const C_NURBS& other) : C_NURBS(other.degree_, other.points_, other.knots_) { attach(other.attachment()); }
  C_NURBS& operator=(const C_NURBS&) = delete;
  std::unique_ptr<OBJET> duplique_objet() const override { return CloneWithOwnAttachment(); }

  // An empty curve on the heap; null when memory cannot be had.
  static std::unique_ptr<C_NURBS> new_curve() noexcept { return NewEmpty<C_NURBS>(); }

  int degre() const { return degree_; }
  int nb_points() const { return points_.rows(); }
  int nb_noeuds() const { return knots_.rows(); }
  void set_degre(int degree) { degree_ = degree; }

  // Columns. Resize them with newdim to keep what they hold.
  Ci_MAT_MPOINT& points() { return points_; }
  const Ci_MAT_MPOINT& points() const { return points_; }
  Ci_MAT_DOUBLE& knots() { return knots_; }
  const Ci_MAT_DOUBLE& knots() const { return knots_; }

  // Turns control points that were computed with their weights multiplied in into Cartesian ones, and answers how
  // many there are.
  int projette_points();

  double t_min() const override { return Knots().Start(); }
  double t_max() const override { return Knots().End(); }
  void evalue(double u, const CurveOutputs& outputs) const override { evalue_param(Knots().At(u), outputs); }
  // At a parameter of the curve's own. Outside the domain the end spans are continued.
  void evalue_param(double t, const CurveOutputs& outputs) const;

  // The parameter t becomes the last knot minus t.
  void inverse() override;
  // The knots keep their values. A piece shorter than kEpsilon of the domain becomes a straight segment on [0, 1].
  void repolage(double t_o, double t_f) override;
  COURBE& normalise(double x_min, double x_max, double y_min, double y_max) override;
  void transforme(const Ci_MAT_DOUBLE& matrix) override;
  double param_depart(const POINT& target) const override;

  // Boehm's insertion of one knot, which keeps the shape.
  void insere_noeud(double t);
  // Keeps the part between two parameters of the domain, clamped at both.
  void KeepBetween(double start, double end);
  void bloque_extremites() { KeepBetween(t_min(), t_max()); }

  // To the full form of a clamped curve's knots, with one more at each end, and back to the reduced and clamped one.
  // False, and no change, for knots that are not in the form that is left.
  bool noeuds_complets();
  bool noeuds_reduits();

  // Basis function i of degree k, on knots in the full form.
  double fonction_base(int i, int k, double t) const;

  void AppendValue(Bytes& value) const override;

 protected:
  template <typename Curve>
  static std::unique_ptr<Curve> NewEmpty() noexcept {
    try {
      return std::make_unique<Curve>();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }

 private:
  ReducedKnots Knots() const { return {knots_, degree_}; }
  void RequireFit(const char* where) const;
  bool IsClamped() const;
  void BecomeSegment(double start, double end);

  int degree_ = 0;
  Ci_MAT_MPOINT points_;
  Ci_MAT_DOUBLE knots_;
};

class C_BSPLINE : public Named<C_BSPLINE, C_NURBS> {
 public:
  static constexpr ClassTexts kClass{"62942", "C_BSPLINE"};
  using Named::Named;

  static std::unique_ptr<C_BSPLINE> new_curve() noexcept { return NewEmpty<C_BSPLINE>(); }

  // The inverse of the matrix of the basis functions at the parameters. When the knots do not suit the parameters,
  // that is said on standard error and there is no result.
  std::optional<Ci_MAT_DOUBLE> matN_inv_p(const Ci_MAT_DOUBLE& parameters) const;
};

// The curve with the given knots that passes through the points, with their weights, at the parameters. `cache` keeps
// the inverse collocation matrix for further calls with the same knots and parameters.
std::optional<C_NURBS> interpole_courbe(const Ci_MAT_MPOINT& points, const Ci_MAT_DOUBLE& parameters,
                                        const Ci_MAT_DOUBLE& knots, int degree, std::optional<Ci_MAT_DOUBLE>& cache);

// The reduced knots of one Bezier segment.
Ci_MAT_DOUBLE BezierKnots(int degree, double start = 0, double end = 1);

}  // namespace ostrel::ci
