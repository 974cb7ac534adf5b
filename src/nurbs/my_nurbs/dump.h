// Records as text: the counts, the control points as they are stored, and the knots.
#pragma once

#include <string>

#include "nurbs/my_nurbs/surface/record.h"

namespace ostrel {

// Both append to the stream, and fail with error NoStream when there is none.
MyNurbsStatus my_N_crv_dump(const MyNurbsCurveRecord& curve, std::string* stream);
MyNurbsStatus my_N_srf_dump(const MyNurbsSurfaceRecord& surface, std::string* stream);

}  // namespace ostrel
