// Exchanges u and v on a face.
#include "records/geometry/faces/transposition.h"

#include <utility>

#include "records/geometry/curves/plane_mapping.h"
#include "records/geometry/faces/boundaries.h"
#include "records/geometry/surfaces/surface_to_bspline.h"

namespace ostrel {

// Puts a transposed copy of the surface in place of a face's B-spline basis, then exchanges x and
// y of the boundary curves. The boundaries follow only when the surface was transposed, so the two
// stay in step.
void st_exchange_face_uv(st_curve_bounded_surface& face) {
  if (st_transpose_face_surface(face)) st_swap_face_boundaries_xy(face);
}

bool st_transpose_face_surface(st_curve_bounded_surface& face) {
  const Ref<st_surface_select> basis = FindBsplineBasis(face);
  if (!basis) return false;
  // Other faces may lie on the same surface.
  Ref<st_b_spline_surface> transposed = CopyRecord(*basis->Get<st_b_spline_surface>());
  if (!st_transpose_bspline_surface(*transposed)) return false;
  // Stored only after the transposition has succeeded, so a failure leaves the face as it was.
  basis->entity = std::move(transposed);
  // The trims change places with their directions: u 0 to 2 and v 5 to 9 become u 5 to 9 and v 0
  // to 2.
  if (auto* trimmed = HeldAs<st_rectangular_trimmed_surface>(face.basis_surface)) {
    std::swap(trimmed->u_min, trimmed->v_min);
    std::swap(trimmed->u_max, trimmed->v_max);
  }
  return true;
}

void st_swap_face_boundaries_xy(st_curve_bounded_surface& face) {
  for (const auto& curve : ParameterSpaceCurves(face)) SwapCurveXyAsBspline(*curve);
}

}  // namespace ostrel
