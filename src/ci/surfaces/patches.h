// Pieces of a surface in power form, and the grid of them into which a NURBS surface is cut for fast evaluation.
// Cell (i, j) of a patch of r rows and c columns is the coefficient of u^(r - i) v^(c - j), for u and v in [0, 1].
// A patch of one column is a curve in u, and its normal is that curve's principal normal.
#pragma once

#include <memory>

#include "ci/core/matrices.h"
#include "ci/surfaces/surface_outputs.h"

namespace ostrel::ci {

class PATCH : public Named<PATCH, MAT_LVECTEUR> {
 public:
  static constexpr ClassTexts kClass{"561", "PATCH"};
  using Named::Named;

  PointStatus evalue_uv(double u, double v, const SurfaceOutputs& outputs) const;
};

// The rational patch; its coefficients are homogeneous.
class PATCHR : public Named<PATCHR, Ci_MAT_MPOINT> {
 public:
  static constexpr ClassTexts kClass{"541", "PATCHR"};
  using Named::Named;

  // NoPatch, and no derivative, where the weight is not positive.
  PointStatus evalue_uv(double u, double v, const SurfaceOutputs& outputs) const;
};

inline const PATCHR* cast_PATCHR(const OBJET* object) { return cast<PATCHR>(object); }

// The patch of a net of Bezier control points.
PATCH bezier_vers_patch(const Ci_MAT_POINT& net);
PATCHR bezier_vers_patchr(const Ci_MAT_MPOINT& net);

// A cell of the grid: one patch of either kind, or none. A copy has a patch of its own.
struct PatchCell {
  std::unique_ptr<OBJET> patch;

  PatchCell() = default;
  PatchCell(const PatchCell& other) { *this = other; }
  PatchCell& operator=(const PatchCell& other);
  void AppendValue(Bytes& value) const;
};

// Rows run along u and columns along v.
class MULPATCH : public Named<MULPATCH, MatrixOf<PatchCell>> {
 public:
  static constexpr ClassTexts kClass{"59", "MULPATCH"};
  using Named::Named;

  // One more than there are patches. Without them a parameter goes to the first patch as it is.
  Ci_MAT_DOUBLE breaks_u;
  Ci_MAT_DOUBLE breaks_v;

  // A parameter on a break belongs to the patch before it.
  PointStatus evalue_uv(double u, double v, const SurfaceOutputs& outputs) const;
};

}  // namespace ostrel::ci
