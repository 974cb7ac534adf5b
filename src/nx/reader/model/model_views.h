// The named 3D views and the view sets of the current part, as toolkit objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nx/records/views/view_tables.h"
#include "toolkit/model_view.h"

namespace ostrel {

using UgViewLayerSetting = UgViewCacheEntry;

enum class UgViewObjects { Views = 0, ViewSets = 1 };

// One entry for each model view that has a name, with its own layers or else the part's; or one without layers for
// each view set.
std::vector<UgViewLayerSetting> BuildUgViewLayerSettings(UgViewObjects objects);

// The name of a model view; empty for any other object.
std::string GetUgObjectNameById(std::int32_t view);

// The item of a view, without identifiers. Only a view of the current layout has a camera.
Zel_SmartPtr<Zel_ViewItem915> BuildUgViewItem(std::int32_t view);

// A list and an item for each view that shows something, in the order in which they get their first object, and a
// list for each view set that has members. Views outside the current layout are blanked. Null without a part.
Zel_SmartPtr<Zel_ModelView> BuildUgModelViews();

}  // namespace ostrel
