// The final shape of a face's boundaries: segments over surface curves, which hold a pcurve or a curve in space.
#pragma once

#include <cstddef>

#include "records/surfaces.h"

namespace ostrel {

// Replaces the boundary in a slot, the outer one in slot 0, by a copy of a chain of curves in parameter space. A chain
// that is open by more than the tolerance is turned to have the face on its left, and its gaps are bridged.
void RebuildBoundary(std::size_t slot, st_curve_bounded_surface& face, const st_composite_curve& chain,
                     double tolerance);

// These give a boundary that many new segments, whose curves are still to be set.
void PreparePcurveSegmentsInner(std::size_t count, st_segmented_curve& boundary);
void Prepare3dSegmentsInner(std::size_t count, st_segmented_curve& boundary);
inline void PreparePcurveSegmentsOuter(std::size_t count, st_outer_boundary_curve& boundary) {
  PreparePcurveSegmentsInner(count, boundary);
}
inline void Prepare3dSegmentsOuter(std::size_t count, st_outer_boundary_curve& boundary) {
  Prepare3dSegmentsInner(count, boundary);
}

// Makes the select's curve that of a prepared segment's pcurve, unless it is of a kind that a pcurve cannot hold.
void SetSegmentPcurve(std::size_t slot, st_curve_bounded_surface& face, std::size_t segment,
                      const st_curve_select& select);
inline void SetOuterSegmentPcurve(st_curve_bounded_surface& face, std::size_t segment, const st_curve_select& select) {
  SetSegmentPcurve(0, face, segment, select);
}

// Gives the basis, and the curves on it, the range 0 to 1 in place of one narrower than 0.01, and moves the ends of
// straight curves into the range.
void NormalizeBoundedSurfaceRange(st_curve_bounded_surface& face);

// False when a curve of the outer boundary ends more than 0.1 outside the range of the basis.
bool CheckBoundaryPcurveRanges(const st_curve_bounded_surface& face);

void ReplaceLinesByBsplines(st_composite_curve& chain);

}  // namespace ostrel
