// A trimmed face of the NURBS kit, and the check that closes its loops.
#pragma once

#include "nurbs/kit/trim_repair.h"

namespace ostrel {

// Measured in the parameter plane.
struct KitGapStatistics {
  int repairs = 0;
  double largest_before = 0.0;
  double largest_after = 0.0;
};

struct KitFace {
  using Loop = KitArray<KitTrimEntry>;

  KitArray<Loop> loops;

  // The box round the control points of all trimming curves.
  KitUvBox Region() const;

  // Repairs every joint that gapes, and warns through KitReport of a small gap that stays. With `adjust_tolerances`,
  // each entry's tolerance is raised to twice the gap in space that stays at its start.
  KitResult<KitGapStatistics> CheckLoops(NurbsKitContext& context, bool adjust_tolerances = false);
};

}  // namespace ostrel
