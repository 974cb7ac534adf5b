// Closing the gap between two trimming curves that follow each other in a loop of a face.
#pragma once

#include "nurbs/kit/surface.h"

namespace ostrel {

enum class KitSense { Forward = 1, Reversed = 2 };

// One use of a curve in a loop.
struct KitTrimEntry {
  KitBSplineCurve curve;  // in the parameter plane: x is u, y is v
  KitSense sense = KitSense::Forward;
  const KitSurface* surface = nullptr;  // that of the face, if it has one
  Zel_Point3D start_vertex;             // in space, where the loop enters this curve
  double tolerance = 0.0;

  KitKind Kind() const { return surface ? KitKind::CurveOnSurface : KitKind::BSplineCurve; }

  // The ends of the curve at which the loop enters and leaves it.
  KitCurveEnd Entry() const { return sense == KitSense::Forward ? KitCurveEnd::Start : KitCurveEnd::End; }
  KitCurveEnd Exit() const { return sense == KitSense::Forward ? KitCurveEnd::End : KitCurveEnd::Start; }
  double ParameterAt(KitCurveEnd end) const {
    return end == KitCurveEnd::Start ? curve.Interval().start : curve.Interval().end;
  }
};

struct KitTrimGap {
  double width = 0.0;                // in the parameter plane
  KitUvBox region;                   // round all trimming curves of the face
  bool prefer_lower_degree = false;  // the simpler curve keeps its end
};

// Cuts both curves back to where they come closest, and moves their ends onto one point. Tells whether it did: a gap
// of 0, or one above a twentieth of the region, is left alone. After a failure the cuts made so far stay.
KitResult<bool> my_fix_trim_curves(NurbsKitContext& context, KitTrimEntry& next, KitTrimEntry& previous,
                                   const Zel_Point3D& joint, const KitTrimGap& gap);

}  // namespace ostrel
