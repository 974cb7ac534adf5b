// The surface constructor whose defaults are not those of its struct.

#include "records/surfaces.h"

namespace ostrel {

Ref<st_b_spline_surface> st_new_rational_b_spline_surface_with_knots() {
  Ref<st_b_spline_surface> surface = MakeRecord<st_b_spline_surface>();
  surface->u_periodic = Logical::Unknown;
  surface->self_intersect = Logical::False;
  return surface;
}

}  // namespace ostrel
