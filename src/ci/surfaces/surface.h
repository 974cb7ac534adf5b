// The interface of the Ci surfaces, and what can be learnt of any of them by sampling.
#pragma once

#include <optional>

#include "ci/curves/c_nurbs.h"
#include "ci/surfaces/surface_outputs.h"

namespace ostrel::ci {

// s and t are normalised parameters. Questions are not const: the first one runs the analysis, which may repair.
class SURFACE : public Named<SURFACE, OBJET> {
 public:
  static constexpr ClassTexts kClass{"4", "SURFACE"};

  virtual double u_min() const { return 0; }
  virtual double u_max() const { return 1; }
  virtual double v_min() const { return 0; }
  virtual double v_max() const { return 1; }

  virtual PointStatus evalue_normalise(double s, double t, const SurfaceOutputs& outputs) = 0;
  POINT point_normalise(double s, double t);
  PointStatus tangentes_normalise(double s, double t, POINT& point, L_VECTEUR& du, L_VECTEUR& dv) {
    return evalue_normalise(s, t, {&point, &du, &dv});
  }
  PointStatus derivees_normalise(double s, double t, POINT& point, L_VECTEUR& du, L_VECTEUR& dv, U_VECTEUR& normal) {
    return evalue_normalise(s, t, {&point, &du, &dv, &normal});
  }

  // Keeps the part over a box, without changing its shape.
  virtual void restreint(double s0, double s1, double t0, double t1) = 0;
  // The curve of constant s, which runs in v, and that of constant t.
  virtual std::optional<C_NURBS> courbe_iso_u(double s) const = 0;
  virtual std::optional<C_NURBS> courbe_iso_v(double t) const = 0;
  // False when the class cannot exchange its parameters.
  virtual bool permute_uv() { return false; }

  virtual bool est_plane();

  // Where to start the search for the point nearest to `target`.
  virtual void param_depart(const POINT& target, double& s, double& t);
  // Refines that start; true when it cannot, which is so for every class that there is.
  virtual bool affine_projection(const POINT&, double&, double&) { return true; }
  // Degenerate, and no change of `foot`, when the search fails.
  virtual PointStatus projette(const POINT& target, POINT& foot);

  // Samples the surface for the answers below, unless that has been done; true when it ran now.
  virtual bool analyse_forme();
  void raz_forme() { shape_ = {}; }

  bool est_fermee_u() { return Analysed().along_u.closed; }
  bool est_fermee_v() { return Analysed().along_v.closed; }
  bool bord_u_min_degenere() { return Analysed().along_v.first_collapsed; }
  bool bord_u_max_degenere() { return Analysed().along_v.last_collapsed; }
  bool bord_v_min_degenere() { return Analysed().along_u.first_collapsed; }
  bool bord_v_max_degenere() { return Analysed().along_u.last_collapsed; }
  double extent_along_u() { return Analysed().along_u.longest; }
  double extent_along_v() { return Analysed().along_v.longest; }

 protected:
  SURFACE() = default;
  // A copy is analysed anew.
  SURFACE(const SURFACE& other) : Named(other) {}
  SURFACE& operator=(const SURFACE&) = delete;

 private:
  // Of the sampled iso-lines that run in one direction.
  struct IsoLines {
    double longest = -1;
    bool closed = false;
    bool first_collapsed = false;
    bool last_collapsed = false;
  };
  struct Shape {
    bool analysed = false;
    IsoLines along_u;
    IsoLines along_v;
  };

  const Shape& Analysed();
  static IsoLines Measure(const Ci_MAT_POINT& grid, bool along_u);

  Shape shape_;
};

}  // namespace ostrel::ci
