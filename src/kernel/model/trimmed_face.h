// A face as a B-surface and closed loops of curves in its parameters.
#pragma once

#include <memory>
#include <vector>

#include "kernel/geometry/spline.h"
#include "kernel/model/body.h"

namespace ostrel::kernel {

struct TrimmedFace {
  std::shared_ptr<const BSurface> surface;  // It has the parameters of the face's own surface.
  bool sense = true;                        // Its normal is the face's.
  // The outer loop comes first and runs counterclockwise. Seams and poles have curves of their own, so that each curve
  // begins exactly where the one before it ends.
  std::vector<std::vector<BCurvePtr>> loops;
};

// The body is not changed. Throws PK_ERROR_cant_make_bspline when the surface cannot be made within its tolerance, and
// PK_ERROR_cant_make_trimmed_sf when the curves cannot, or no seam opens the face without cutting it apart.
TrimmedFace TrimFace(const Body& body, Index face, double surface_tolerance, double curve_tolerance);

}  // namespace ostrel::kernel
