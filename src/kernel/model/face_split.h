// Cutting a face along a parameter line.
#pragma once

#include <vector>

#include "kernel/model/body.h"

namespace ostrel::kernel {

struct FaceSplit {
  std::vector<Index> new_edges;  // Those on the line. Edges that it crosses are cut too.
  std::vector<Index> new_faces;  // None when the cut only opens a seam.
};

// Draws an edge along every stretch of the line that is inside the face. Where the face falls apart, it keeps a piece
// on the side of higher values, and the others take its attributes. Throws PK_ERROR_not_on_face when there is no
// stretch.
FaceSplit SplitFace(Body& body, Index face, Param param, double value);

}  // namespace ostrel::kernel
