// NX shows or hides layers per view: a view may have layers of its own, and otherwise has the part's. A VISIBILITY
// above 0 in the configuration overrides what the views hide.
#pragma once

#include <cstdint>

#include "nx/partfile/type_map.h"
#include "parasolid/ug_session.h"

namespace ostrel {

struct UgObjectRecord;

enum class UgLayerInView {
  NotFound,  // The view is not one of the current layout; or none was named, and the part hides the layer.
  Hidden,    // The view's own layers hide it.
  Shown,
};

// Whether the type is that of a view of the model, as opposed to the views of a sheet.
constexpr bool IsUgModelViewType(UgTypeCode type) {
  return type == UgTypeCode::VIEW_modeling || type == UgTypeCode::VIEW_canned || type == UgTypeCode::Unknown;
}

// Whether the flags show a layer. A number outside them means that there is no layer to hide.
constexpr bool IsUgLayerOn(const UgLayerFlags& flags, int32_t layer) {
  return layer < 0 || layer > kUgLastLayer || flags[static_cast<size_t>(layer)] != 0;
}

// View 0 stands for the part itself. Where the view is not found, the views that show the object are asked; an
// `object` of -1 has none. A part without cached views shows everything.
UgLayerInView IsUgLayerVisibleInView(int32_t object, int32_t view, int32_t layer);

// Whether the layers of the view, as stored, hide the layer: the same question without regard to VISIBILITY.
bool IsUgLayerHiddenByView(int32_t object, int32_t view, int32_t layer);

// False only when every cached view hides the layer.
bool IsUgLayerShownInAnyView(int32_t layer);

// The same, counting only the views that have layers of their own, and without regard to the configuration.
bool IsUgLayerShownInSomeView(int32_t layer);

// Whether an object that belongs to a view, and whose record this is, shows in the model. While a sheet is converted
// every object does.
bool IsUgObjectVisibleInView(int32_t object, const UgObjectRecord& record);

// Whether the layer of an object shows in the object's own view or, when it has none, in any view.
bool IsUgObjectVisibleInViewAlt(int32_t object, int32_t layer);

// For each layer, the first flag other than 0 that a cached view has; without such views the part's own flags.
UgLayerFlags MergeUgLayerTables();

}  // namespace ostrel
