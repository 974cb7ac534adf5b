// The drawn parts of dimensions: their lines, texts and terminators.
#pragma once

#include "dxf/writer_context.h"
#include "records/annotations.h"

namespace ostrel {

// The parts of an angular, diameter, linear or radius dimension become a block, which a DIMENSION places; with
// DIM_TO_BLOC an INSERT does, and with EXPLOSE_GROUP as well there is no block. The parts of a curve or ordinate
// dimension always stay loose.
void WriteDimension(DxfWriterContext& writer, st_dimension& dimension);

// A LINE for each segment. Of three points the first is left out: it lies on the measured object, and the gap after it
// is meant. The curve may be absent.
void WriteDimensionCurve(DxfWriterContext& writer, const st_dimension_curve* curve);

}  // namespace ostrel
