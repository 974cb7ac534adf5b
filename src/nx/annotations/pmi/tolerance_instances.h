// The instances that show a tolerance feature in a view: its dimensions and frames, and its datum symbols.
#pragma once

#include <cstdint>
#include <optional>

#include "nx/annotations/pmi/tolerance_fdt.h"
#include "toolkit/annotation/zel_fdt.h"

namespace ostrel {

// All annotations of the instance and its leaders, in one symbol. Nothing when it lists no object of the part.
std::optional<ToleranceFdt> ConvertUgRepresentationTolInstance(int32_t object);

// A datum symbol with its leaders; null when it draws nothing.
Zel_SmartPtr<Zel_Fdt> ConvertUgIdentTolInstance(int32_t object);
// The same for one that stands on a dimension, which it may bring along.
Zel_SmartPtr<Zel_Fdt> ConvertUgDirIdentTolInstance(int32_t object);

// The leaders of an instance, in the plane of its view, with the circles at their elbows. Null when it has none.
Ref<st_symbol> ConvertUgLeadersToSymbol(const UgObjectRecord& instance);

}  // namespace ostrel
