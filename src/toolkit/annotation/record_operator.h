// The operator through which a toolkit annotation moves the entity records that it owns.
#pragma once

#include "records/placement.h"
#include "util/zel_axis_system.h"

namespace ostrel {

// Records keep their radii and sizes apart from their axes, so the length of the X axis goes into the scale.
inline st_transformation MakeRecordOperator(const Zel_AxisSystem& placement) {
  const double length = placement.GetXAxis().Length();
  const double unit = length > 0.0 ? length : 1.0;
  return st_new_cartesian_transformation_operator_3d_with(placement.GetXAxis() / unit, placement.GetYAxis() / unit,
                                                          placement.GetZAxis() / unit, placement.GetOrigin(),
                                                          unit * placement.GetScale());
}

}  // namespace ostrel
