// The product and manufacturing information of a part as toolkit objects: each is a Zel_Symbol, placed by a Zel_Fdt.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/annotation/zel_fdt.h"

namespace ostrel {

using Zel_FdtList = std::vector<Zel_SmartPtr<Zel_Fdt>>;

// One object for each instance and each datum of a TOL_FEAT_feature.
Zel_FdtList ConvertUgTolFeatureToFdts(int32_t feature);

// A note, label, dimension, symbol or table that is placed in the model; null when it draws nothing.
Zel_SmartPtr<Zel_Fdt> ConvertUgPmiAnnotation(int32_t object);

}  // namespace ostrel
