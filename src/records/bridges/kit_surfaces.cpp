// Surface records cut by the NURBS kit.
#include "records/bridges/kit_surfaces.h"

#include "records/bridges/kit_records.h"

namespace ostrel {

// The kit's copy is cut, and `box` is fitted in place; when the surface does not convert, the box
// is left as it came.
Ref<st_b_spline_surface> RestrictBsplineSurfaceToBox(const Ref<st_b_spline_surface>& surface, ParameterBox& box) {
  auto piece = SurfaceEntityToKit(surface);
  if (!piece) return nullptr;
  const KitRestriction restriction = RestrictToParameterBox(*piece, box);
  if (restriction == KitRestriction::Failed) return nullptr;
  // The uncut surface is the caller's own record, not a copy.
  return restriction == KitRestriction::Whole ? surface : KitSurfaceToEntity(*piece);
}

}  // namespace ostrel
