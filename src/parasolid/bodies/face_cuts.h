// Single cuts through faces and edges. A refusal is no error here: it says that the line is not in the face, or that a
// seam is there already.
#pragma once

#include <vector>

#include "kernel/pk/faces.h"
#include "records/surfaces.h"

namespace ostrel {

// Each new face gets, as its user field, the negated identifier of the face that all the pieces came from.
PkResult<PkFaceSplit> SplitPkFaceAtParam(PK_ENTITY_t face, PK_PARAM_direction_t direction, double value);

inline void AppendTagStep(std::vector<PK_ENTITY_t>& list, const PkTags& tags) {
  list.insert(list.end(), tags.begin(), tags.end());
}

// Cuts the pieces that an earlier cut made, and then the face. Gives those pieces and all new ones.
std::vector<PK_ENTITY_t> CutPiecesAndFace(PK_ENTITY_t face, const PkTags& pieces, PK_PARAM_direction_t direction,
                                          double value);

// Cuts in two each edge whose ends coincide. One that is a loop by itself is left, unless ALLOW_NO_MANIFOLD_SOLIDS
// is 2.
void SplitClosedEdges(PK_ENTITY_t body);

// Cuts a face that goes round an axis in halves, and appends a record for each piece that converts. Answers 0 when one
// did, else the answer for the last.
int ConvertFaceInPieces(PK_ENTITY_t face, std::vector<Ref<st_curve_bounded_surface>>& records);

// A cylinder, a cone, a sphere or a torus.
inline bool IsRoundClass(PK_CLASS_t surface_class) {
  return surface_class >= PK_CLASS_cyl && surface_class <= PK_CLASS_torus;
}

// The splitting names its parameters as shares of the sum of an interval's ends. They are shares of the interval when
// that starts at 0, as that of a face without a seam does.
inline double ShareOfSum(PK_INTERVAL_t interval, double share) { return (interval.low + interval.high) * share; }

}  // namespace ostrel
