// Power-form patches: their making from Bezier nets, and their evaluation by Horner's scheme.
#include "ci/surfaces/patches.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ci/core/tcheby.h"

namespace ostrel::ci {
namespace {

// A polynomial's value and its first two derivatives, built up from the highest coefficient down.
struct Horner {
  std::array<Homogeneous, 3> sums;

  // Coefficients come highest power first. k runs downwards because sums[k] needs sums[k - 1] from
  // before this coefficient. The factor k makes the sums true derivatives: feeding 1, 0, 0 (t^2)
  // at t = 3 ends with 9, 6 and 2.
  void Feed(double t, const Homogeneous& coefficient, int order) {
    for (int k = order; k >= 0; --k) {
      Homogeneous next;
      next.AddScaled(std::max(k, 1), k == 0 ? coefficient : sums[k - 1]);
      next.AddScaled(t, sums[k]);
      sums[k] = next;
    }
  }
};

// Along u in each column, then along v.
template <typename CoefficientAt>
bspline::HomogeneousSurfaceJet SumPatch(const Ci_MATRICE& patch, double u, double v, int order,
                                        const CoefficientAt& coefficient_at) {
  // Entry k is a polynomial in v whose coefficients are the k-th u derivatives of the columns. Its
  // own sums add the v derivatives, so sums[k][l] is derived k times by u and l times by v.
  std::array<Horner, 3> along_v;
  for (int j = 1; j <= patch.cols(); ++j) {
    Horner column;
    for (int i = 1; i <= patch.rows(); ++i) column.Feed(u, coefficient_at(i, j), order);
    for (int k = 0; k <= order; ++k) along_v[k].Feed(v, column.sums[k], order);
  }
  bspline::HomogeneousSurfaceJet sums;
  for (int k = 0; k <= order; ++k) std::ranges::copy(along_v[k].sums, sums[k].begin());
  return sums;
}

void Give(L_VECTEUR* output, const Zel_Vector3D& value) {
  if (output) output->set_xyz(value);
}

template <typename CoefficientAt>
PointStatus EvaluatePatch(const Ci_MATRICE& patch, double u, double v, const SurfaceOutputs& outputs,
                          const CoefficientAt& coefficient_at) {
  const bool is_curve = patch.cols() == 1;
  // `du` decides whether there are derivatives at all: without it, neither the other derivatives
  // nor the normal are written. Second derivatives are computed when `duu` is wanted, or for the
  // normal of a curve, which depends on them.
  const int order = !outputs.du ? 0 : outputs.duu || (is_curve && outputs.normal) ? 2 : 1;
  const bspline::HomogeneousSurfaceJet sums = SumPatch(patch, u, v, order, coefficient_at);
  const Homogeneous& point = sums[0][0];
  const bool projectable = point.w > kZero;
  // Without a usable weight the point is given undivided.
  if (outputs.point) outputs.point->set_xyz(projectable ? point.Cartesian() : Zel_Point3D(point.x, point.y, point.z));
  if (outputs.weight) *outputs.weight = point.w;
  if (order == 0) return PointStatus::Regular;
  if (!projectable) return PointStatus::NoPatch;

  // The derivatives of the homogeneous sums are not yet those of the surface; the division has to
  // take the changing weight into account.
  const bspline::SurfaceJet jet = bspline::DivideByWeight(sums, order, order);
  const Zel_Vector3D &du = jet[1][0], &dv = jet[0][1];
  Give(outputs.du, du);
  Give(outputs.dv, dv);
  // The order can be 2 for a curve's normal alone, with `duu` null; Give skips null outputs.
  if (order == 2) {
    Give(outputs.duu, jet[2][0]);
    Give(outputs.dvv, jet[0][2]);
    Give(outputs.duv, jet[1][1]);
  }
  // For a curve, the double product leaves the part of the second derivative perpendicular to the
  // tangent. With du = (2, 0, 0) and duu = (1, 3, 0), it is (0, 0, 6) x (2, 0, 0) = (0, 12, 0).
  if (outputs.normal) outputs.normal->set(is_curve ? du.Cross(jet[2][0]).Cross(du) : du.Cross(dv));
  // One column means no change along v, so dv is zero and says nothing about whether the curve is
  // regular.
  return is_curve ? PointStatus::Regular : StatusOfDerivatives(du, dv);
}

// The coefficient of t^k is binomial(n, k) times the k-th forward difference of the first control point.
Ci_MAT_MPOINT ColumnsToPowerForm(Ci_MAT_MPOINT net) {
  const int count = net.rows();
  for (int j = 1; j <= net.cols(); ++j) {
    // The differences need a column of their own, as the net's column is overwritten from the
    // bottom up.
    Ci_MAT_MPOINT differences = net.Column(j);
    for (int k = 0; k < count; ++k) {
      // Power k goes to row count - k, so the highest power is in row 1. Control values 1, 3, 4
      // give 1, then 2 * 2 = 4, then 1 * -1 = -1: the polynomial 1 + 4t - t^2.
      net(count - k, j) = binomial(count - 1, k) * differences(1);
      // Ascending i allows this in place, since differences(i + 1) still has its old value when it
      // is read.
      for (int i = 1; i < count - k; ++i) differences(i) = differences(i + 1) - differences(i);
    }
  }
  return net;
}

// Which patch a parameter lies in, where in it, and the share of the whole range that the patch has, inverted.
struct PatchPlace {
  int index = 1;
  double local = 0;
  double scale = 1;
};

PatchPlace Locate(const Ci_MAT_DOUBLE& breaks, int patch_count, double t) {
  if (breaks.rows() <= patch_count) return {1, t};
  const std::span<const double> inner = breaks.cells().subspan(1, patch_count - 1);
  // Searching only the inner breaks sends a parameter outside the range to an end patch, with a
  // local value outside [0, 1]. For breaks 0, 2, 5, t = 2 gives patch 1 at local 1, and t = 3
  // gives patch 2 at local 1/3.
  const int index = 1 + static_cast<int>(std::ranges::lower_bound(inner, t) - inner.begin());
  const double length = breaks(index + 1) - breaks(index);
  // A patch of no length is evaluated in its middle with a scale of 1, which avoids dividing by
  // zero.
  if (std::abs(length) <= kZero) return {index, 0.5};
  return {index, (t - breaks(index)) / length, (breaks(patch_count + 1) - breaks(1)) / length};
}

}  // namespace

PointStatus PATCH::evalue_uv(double u, double v, const SurfaceOutputs& outputs) const {
  return EvaluatePatch(*this, u, v, outputs, [&](int i, int j) {
    const L_VECTEUR& cell = (*this)(i, j);
    // The last cell is the constant term. A weight of 1 there and 0 elsewhere makes the weight 1
    // at every parameter, so the shared evaluation also serves this polynomial patch.
    return Homogeneous{cell.x(), cell.y(), cell.z(), i == rows() && j == cols() ? 1.0 : 0.0};
  });
}

PointStatus PATCHR::evalue_uv(double u, double v, const SurfaceOutputs& outputs) const {
  return EvaluatePatch(*this, u, v, outputs, [&](int i, int j) { return (*this)(i, j).stored(); });
}

PATCHR bezier_vers_patchr(const Ci_MAT_MPOINT& net) {
  Ci_MAT_MPOINT weighted = net.Transposed();
  // Weighting must precede the conversion, which takes differences and is only valid on
  // homogeneous coordinates.
  for (M_POINT& point : weighted.cells()) point.pondere();
  PATCHR patch;
  // ColumnsToPowerForm works down columns, so the transposed net is converted along v first, then
  // turned back and converted along u.
  patch.assign(ColumnsToPowerForm(ColumnsToPowerForm(std::move(weighted)).Transposed()));
  return patch;
}

PATCH bezier_vers_patch(const Ci_MAT_POINT& net) {
  Ci_MAT_MPOINT with_weights(net.rows(), net.cols());
  std::copy(net.cells().begin(), net.cells().end(), with_weights.cells().begin());
  const PATCHR rational = bezier_vers_patchr(with_weights);
  PATCH patch(net.rows(), net.cols());
  // The weights can be dropped, because PATCH::evalue_uv supplies them itself.
  std::ranges::transform(rational.cells(), patch.cells().begin(), [](const M_POINT& cell) { return cell.xyz(); });
  return patch;
}

PatchCell& PatchCell::operator=(const PatchCell& other) {
  // The duplicate is made before the old patch is released, so assigning a cell to itself works.
  patch = other.patch ? other.patch->duplique_objet() : nullptr;
  return *this;
}

void PatchCell::AppendValue(Bytes& value) const {
  if (patch) patch->AppendValue(value);
}

PointStatus MULPATCH::evalue_uv(double u, double v, const SurfaceOutputs& outputs) const {
  if (empty()) return PointStatus::NoPatch;
  const PatchPlace in_u = Locate(breaks_u, rows(), u), in_v = Locate(breaks_v, cols(), v);
  const OBJET* patch = (*this)(in_u.index, in_v.index).patch.get();
  if (!patch) return PointStatus::NoPatch;
  PointStatus status = patch->is_a(PATCHR::kClass.code)
                           ? cast_PATCHR(patch)->evalue_uv(in_u.local, in_v.local, outputs)
                           : cast<PATCH>(patch)->evalue_uv(in_u.local, in_v.local, outputs);
  // Without `du` the patch has computed no derivatives, so there is nothing to rescale.
  if (status == PointStatus::NoPatch || !outputs.du) return status;

  const auto rescale = [](L_VECTEUR* derivative, double factor) {
    if (derivative) *derivative *= factor;
  };
  // By the chain rule, this turns derivatives by the patch's local parameter into derivatives by a
  // parameter that runs from 0 to 1 over the whole range. For breaks 0, 2, 5 the first patch has
  // the factor 5 / 2 = 2.5, and its second derivative gets 6.25.
  rescale(outputs.du, in_u.scale);
  rescale(outputs.dv, in_v.scale);
  if (outputs.duu) {
    rescale(outputs.duu, in_u.scale * in_u.scale);
    rescale(outputs.dvv, in_v.scale * in_v.scale);
    rescale(outputs.duv, in_u.scale * in_v.scale);
  }
  // The patch judged its derivatives before rescaling, so their lengths are tested again at the
  // final scale.
  for (const L_VECTEUR* first : {outputs.du, outputs.dv}) {
    if (first && first->longueur() < kShortestDerivative) status = PointStatus::Degenerate;
  }
  return status;
}

}  // namespace ostrel::ci
