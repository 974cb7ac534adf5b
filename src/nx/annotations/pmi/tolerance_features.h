// A tolerance feature names some faces of the part, lists its datums, and owns the instances that show its tolerances.
// This walks one, and hands each instance to the converter of its kind.
#pragma once

#include <cstdint>
#include <string>

#include "nx/annotations/pmi/pmi_objects.h"
#include "nx/annotations/pmi/tolerance_fdt.h"

namespace ostrel {

struct UgToleranceFeature {
  std::string name;
  ToleranceFdtList records;  // the feature's own annotations, its instances, then its datums
  Zel_FdtList identifiers;   // the datum symbols, which become toolkit objects at once
};

UgToleranceFeature ConvertUgTolFeature(int32_t feature);

}  // namespace ostrel
