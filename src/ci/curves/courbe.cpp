// The nearest-point search of the Ci curves.
#include "ci/curves/courbe.h"

#include <algorithm>
#include <cmath>

namespace ostrel::ci {
namespace {

constexpr int kMostIterations = 49;
constexpr double kLongestStep = 0.1;
// The cosine between the tangent and the way to the target at which a foot point counts as found.
constexpr double kPerpendicular = 1e-4;

// One side of the bracket around the foot point, with the step that was asked for there; 0 before any was.
struct BracketEnd {
  double t = 0;
  double step = 0;

  // Moves the end in. Gives the secant's correction to the step when the steps are shrinking, else 1.
  double MoveTo(double new_t, double new_step) {
    const bool shrinking = step != 0 && std::abs(new_step) + kZero < std::abs(step);
    const double factor = shrinking ? (new_t - t) / (step - new_step) : 1;
    *this = {new_t, new_step};
    return factor;
  }
};

}  // namespace

POINT COURBE::PointAt(double u) const {
  POINT point;
  evalue(u, {&point});
  return point;
}

void COURBE::inverse() { throw Zel_Ci_ERR_NON_IMPLEMENTE("void Ci_COURBE::inverse () const"); }

void COURBE::repolage(double, double) {
  throw Zel_Ci_ERR_NON_IMPLEMENTE("void Ci_COURBE::repolage (double t_o, double t_f) const");
}

double COURBE::param_depart(const POINT& target) const {
  double best = 0.5;
  double least = 1 / kEpsilon;
  for (int k = 0; k <= 10; ++k) {
    const double squared = distance_carree(target, PointAt(k * 0.1));
    if (squared < least) {
      least = squared;
      best = k * 0.1;
    }
  }
  return best;
}

// Steps along the tangent until the foot point is bracketed, then goes on by regula falsi.
void COURBE::param_proche(const POINT& target, double& t) const {
  BracketEnd low{0}, high{1};
  for (int iteration = 0; iteration < kMostIterations; ++iteration) {
    t = std::min(std::max(t, low.t), high.t);
    POINT point;
    L_VECTEUR tangent;
    evalue(t, {&point, &tangent});
    const L_VECTEUR way = target - point;
    const double speed = produit_scalaire(tangent, tangent), gap = produit_scalaire(way, way);
    if (gap < kZero || speed < kZero) return;
    const double along = produit_scalaire(way, tangent);
    if (std::abs(along) < kPerpendicular * std::sqrt(speed * gap)) return;

    const double step = along / speed;
    const double factor = (step > 0 ? low : high).MoveTo(t, step);
    if (low.t >= 1 || high.t <= 0) return;
    if (low.step * high.step != 0) {
      t = std::lerp(low.t, high.t, std::clamp(low.step / (low.step - high.step), 0.1, 0.9));
    } else {
      t += std::clamp(step * factor, -kLongestStep, kLongestStep);
    }
  }
}

POINT COURBE::point_proche(const POINT& target) const {
  double t = 0.5;
  param_proche(target, t);
  return PointAt(t);
}

POINT transforme_point(const POINT& point, const Ci_MAT_DOUBLE& matrix) {
  if (matrix.rows() != 4 || matrix.cols() != 4) throw Zel_Ci_ERR_MATRICE_INCOMPATIBLE("transforme_point");
  const auto column = [&](int j) {
    return point.x() * matrix(1, j) + point.y() * matrix(2, j) + point.z() * matrix(3, j) + matrix(4, j);
  };
  return Zel_Point3D(column(1), column(2), column(3)) / column(4);
}

}  // namespace ostrel::ci
