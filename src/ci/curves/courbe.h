// The interface of the Ci curves, and the searches that need nothing but their evaluation.
#pragma once

#include "ci/core/liste.h"
#include "ci/core/matrices.h"

namespace ostrel::ci {

// Where an evaluation puts what is wanted of it; null means "not wanted".
struct CurveOutputs {
  POINT* point = nullptr;
  L_VECTEUR* first = nullptr;
  U_VECTEUR* normal = nullptr;  // towards the centre of curvature; zero on a straight stretch
  L_VECTEUR* second = nullptr;
  double* weight = nullptr;
};

class COURBE : public Named<COURBE, LISTE> {
 public:
  static constexpr ClassTexts kClass{"629", "COURBE"};

  virtual double t_min() const { return 0; }
  virtual double t_max() const { return 1; }

  // At a normalised parameter.
  virtual void evalue(double u, const CurveOutputs& outputs) const = 0;
  POINT PointAt(double u) const;

  // Reverses the direction of travel.
  virtual void inverse();
  // Keeps the part between two normalised parameters.
  virtual void repolage(double t_o, double t_f);
  // Maps the given window of x and y onto the unit square.
  virtual COURBE& normalise(double x_min, double x_max, double y_min, double y_max) = 0;
  // Applies a 4 x 4 matrix to the points, which are rows.
  virtual void transforme(const Ci_MAT_DOUBLE& matrix) = 0;

  // A normalised parameter from which to search for the point nearest to `target`.
  virtual double param_depart(const POINT& target) const;
  // Moves a normalised parameter to a foot point of `target`, or to an end of the curve.
  virtual void param_proche(const POINT& target, double& t) const;
  // The same search, started in the middle.
  virtual POINT point_proche(const POINT& target) const;
};

POINT transforme_point(const POINT& point, const Ci_MAT_DOUBLE& matrix);

}  // namespace ostrel::ci
