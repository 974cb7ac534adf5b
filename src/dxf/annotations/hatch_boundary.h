// The boundaries of a hatch as lists of line, arc and spline edges in the plane of the sheet.
#pragma once

#include <cstdint>

#include "dxf/dxf_stream.h"
#include "records/select.h"

namespace ostrel {

// A path announces the number of its edges, so they are gathered first.
struct HatchPath {
  DxfStream edges;
  std::int64_t edge_count = 0;
};

// An ellipse is approximated by lines. A curve that DXF has no edge for, or none, gives no edge.
HatchPath GatherHatchPath(const Ref<st_curve_select>& boundary);

}  // namespace ostrel
