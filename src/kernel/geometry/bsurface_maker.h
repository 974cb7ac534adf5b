// A rectangle of any surface as a clamped B-surface: exactly where that can be, else within a tolerance.
#pragma once

#include <memory>

#include "kernel/geometry/spline.h"

namespace ostrel::kernel {

// Which surfaces may come out rational. A rational arc has its angle as the parameter only at its knots.
enum class RationalUse { Anywhere, WhereParametersStay, Never };

struct MadeBSurface {
  std::shared_ptr<const BSurface> surface;
  bool exact = false;
};

// The result's range is the box, which on a closed surface may cross the seam. Throws PK_ERROR_bad_uvbox for a box that
// is empty or wider than any model, and PK_ERROR_cant_make_bspline when the tolerance cannot be met.
MadeBSurface MakeBSurface(const SurfacePtr& surface, const UvBox& box, RationalUse rational, double tolerance);

}  // namespace ostrel::kernel
