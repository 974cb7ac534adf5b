// Surface records cut by the NURBS kit.
#include "records/bridges/kit_surfaces.h"

#include "records/bridges/kit_records.h"

namespace ostrel {

Ref<st_b_spline_surface> RestrictBsplineSurfaceToBox(const Ref<st_b_spline_surface>& surface, ParameterBox& box) {
  auto piece = SurfaceEntityToKit(surface);
  if (!piece) return nullptr;
  // The domain is the range of the knots, unless the surface had to be clamped.
  KitUvBox fitted{{box.u.start, box.u.end}, {box.v.start, box.v.end}};
  const KitRestriction restriction = RestrictKitSurfaceToBox(*piece, piece->Domain(), fitted);
  box = {{fitted.u.start, fitted.u.end}, {fitted.v.start, fitted.v.end}};
  if (restriction == KitRestriction::Failed) return nullptr;
  return restriction == KitRestriction::Whole ? surface : KitSurfaceToEntity(*piece);
}

}  // namespace ostrel
