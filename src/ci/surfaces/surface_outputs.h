// What a Ci surface evaluation gives.
#pragma once

#include "ci/core/points.h"

namespace ostrel::ci {

// Where an evaluation puts what is wanted of it; null means "not wanted". Patches give derivatives only along with
// `du`, and second derivatives only along with `duu`.
struct SurfaceOutputs {
  POINT* point = nullptr;
  L_VECTEUR* du = nullptr;
  L_VECTEUR* dv = nullptr;
  U_VECTEUR* normal = nullptr;
  L_VECTEUR* duu = nullptr;
  L_VECTEUR* dvv = nullptr;
  L_VECTEUR* duv = nullptr;
  double* weight = nullptr;
};

enum class PointStatus {
  Regular = 0,
  Degenerate = 1,  // a first derivative is too short to give a normal, or no knot span holds the parameters
  NoPatch = 2,     // the patch cannot serve here; evaluate directly
};

inline constexpr double kShortestDerivative = 100 * kEpsilon;

inline PointStatus StatusOfDerivatives(const Zel_Vector3D& du, const Zel_Vector3D& dv) {
  return du.Length() < kShortestDerivative || dv.Length() < kShortestDerivative ? PointStatus::Degenerate
                                                                                : PointStatus::Regular;
}

}  // namespace ostrel::ci
