// A layout keeps a cache for each of its views, with the view's camera and layers as they were last shown. The layers
// of the current layout's views are those that the part shows.
#pragma once

#include "nx/partfile/part_context.h"
#include "nx/records/views/view_tables.h"

namespace ostrel {

// Fills `view_layer_settings` from the objects of the class LAYOUT_view_cache.
void ReadUgViewCaches(UgPartContext& part, const UgClassTable& table, const UgClassDef& definition);

// Reads one from the start of its record.
UgViewCacheEntry ReadUgViewCache(const UgPartContext& part, RecordCursor in);

// Keeps the caches of the current layout only, and makes the layers that its views show the part's `layer_status`.
// That table stays as it is when there is no such view, or when the layers of one are not known.
void SelectLayoutViewLayers(UgPartContext& part);

// Makes the layers that the cached model views show the part's `layer_status`, unless UG_VUE is set.
void UniteModelViewLayers(UgPartContext& part);

}  // namespace ostrel
