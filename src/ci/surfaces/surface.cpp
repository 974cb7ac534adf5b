// The sampled shape analysis, the planarity test and the coarse nearest-point search.
#include "ci/surfaces/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace ostrel::ci {
namespace {

// The analysis takes 11 x 11 points including the edges, at 0, 0.1 and so on to 1. The
// nearest-point search divides by the same number but keeps to the inside, from 1/11 to 10/11.
constexpr int kGridSize = 11;
// A gap or an edge shorter than this share of the mean iso-line counts as none.
constexpr double kNegligibleShare = 0.001;

}  // namespace

POINT SURFACE::point_normalise(double s, double t) {
  POINT point;
  evalue_normalise(s, t, {&point});
  return point;
}

bool SURFACE::est_plane() {
  POINT centre;
  L_VECTEUR du, dv;
  tangentes_normalise(0.5, 0.5, centre, du, dv);
  Zel_Vector3D normal;
  // Without a normal at the centre there is no plane to compare with, and the answer is no even if
  // the surface is flat.
  if (!produit_vectoriel(du, dv).composantes_unitaires(normal)) return false;
  constexpr double kProbes[] = {0.0001, 0.33343, 0.66676};
  for (const double s : kProbes) {
    for (const double t : kProbes) {
      // With a unit normal this product is the distance from the tangent plane at the centre, so
      // the tolerance is a length.
      if (std::abs(normal.Dot((point_normalise(s, t) - centre).xyz())) > kEpsilon) return false;
    }
  }
  return true;
}

void SURFACE::param_depart(const POINT& target, double& s, double& t) {
  // s and t are written only when a sample beats this bound, so a caller should give them values
  // beforehand, as projette does.
  double least = 1e100;
  for (int i = 1; i < kGridSize; ++i) {
    for (int j = 1; j < kGridSize; ++j) {
      const double at_s = 1.0 * i / kGridSize, at_t = 1.0 * j / kGridSize;
      if (const double squared = distance_carree(target, point_normalise(at_s, at_t)); squared < least) {
        least = squared;
        s = at_s;
        t = at_t;
      }
    }
  }
}

PointStatus SURFACE::projette(const POINT& target, POINT& foot) {
  double s = 0, t = 0;
  param_depart(target, s, t);
  if (affine_projection(target, s, t)) return PointStatus::Degenerate;
  return evalue_normalise(s, t, {&foot});
}

bool SURFACE::analyse_forme() {
  if (shape_.analysed) return false;
  // Set first: the samples below ask whether the surface is closed, and must hear "no".
  shape_.analysed = true;
  // The grid includes both ends of each direction, because closure and collapsed edges are judged
  // from its outermost points.
  Ci_MAT_POINT grid(kGridSize, kGridSize);
  for (int i = 0; i < kGridSize; ++i) {
    for (int j = 0; j < kGridSize; ++j)
      grid(i + 1, j + 1) = point_normalise(i / (kGridSize - 1.0), j / (kGridSize - 1.0));
  }
  shape_.along_u = Measure(grid, true);
  shape_.along_v = Measure(grid, false);
  return true;
}

// The call is virtual, so the first question also runs the repairs that a derived class adds.
const SURFACE::Shape& SURFACE::Analysed() {
  analyse_forme();
  return shape_;
}

SURFACE::IsoLines SURFACE::Measure(const Ci_MAT_POINT& grid, bool along_u) {
  std::array<double, kGridSize> lengths{};
  double gaps = 0;
  for (int line = 1; line <= kGridSize; ++line) {
    const auto point = [&](int k) -> const POINT& { return along_u ? grid(k, line) : grid(line, k); };
    for (int k = 1; k < kGridSize; ++k) lengths[line - 1] += distance(point(k), point(k + 1));
    gaps += distance(point(1), point(kGridSize));
  }
  // With a mean length of 200 the limit is 0.2: the direction is closed if its line ends lie less
  // than 0.2 apart on average. If all lengths are zero so is the limit, and the strict comparisons
  // report neither closure nor collapse.
  const double negligible = kNegligibleShare * std::accumulate(lengths.begin(), lengths.end(), 0.0) / kGridSize;
  return {.longest = std::max(kZero, std::ranges::max(lengths)),
          .closed = gaps / kGridSize < negligible,
          .first_collapsed = lengths.front() < negligible,
          .last_collapsed = lengths.back() < negligible};
}

}  // namespace ostrel::ci
