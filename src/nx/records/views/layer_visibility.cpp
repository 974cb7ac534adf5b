/*
 * Answers whether a layer shows, for one view, for any view or for an object. The questions about
 * one view go through AskViews, which tries the named view and then the views that the object
 * refers to, until one gives an answer. The test for hiding is passed in as a function, so the
 * same search works with or without the configured override. The part's cached views and its own
 * layer flags are the shared data.
 */
#include "nx/records/views/layer_visibility.h"

#include <algorithm>
#include <vector>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_tables.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

const std::vector<UgViewCacheEntry>& Caches() { return CurrentPart().views->view_layer_settings; }

bool HidesLayerAsStored(const UgViewCacheEntry& cache, int32_t layer) {
  // A view without layers of its own hides nothing here, whatever its flags hold.
  return cache.explicitMask && !IsUgLayerOn(cache.layerFlags, layer);
}

bool HidesLayer(const UgViewCacheEntry& cache, int32_t layer) {
  return HidesLayerAsStored(cache, layer) && CurrentOptions().attribute.visibility <= 0;
}

UgLayerInView AskView(int32_t view, int32_t layer, bool (*hides)(const UgViewCacheEntry&, int32_t)) {
  // A layer that is off in the part gives NotFound and not Hidden, so that AskViews goes on to the
  // object's own views.
  if (view == 0) return IsUgLayerOn(CurrentPart().layer_status, layer) ? UgLayerInView::Shown : UgLayerInView::NotFound;
  const UgViewCacheEntry* cache = FindUgViewCache(view);
  if (cache == nullptr) return UgLayerInView::NotFound;
  return hides(*cache, layer) ? UgLayerInView::Hidden : UgLayerInView::Shown;
}

UgLayerInView AskViews(int32_t object, int32_t view, int32_t layer, bool (*hides)(const UgViewCacheEntry&, int32_t)) {
  if (Caches().empty()) return UgLayerInView::Shown;
  UgLayerInView answer = AskView(view, layer, hides);
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) {
    // The first view that is found decides, even if a later one would answer differently.
    for (auto other = entry->refs.begin(); other != entry->refs.end() && answer == UgLayerInView::NotFound; ++other) {
      answer = AskView(*other, layer, hides);
    }
  }
  return answer;
}

}  // namespace

UgLayerInView IsUgLayerVisibleInView(int32_t object, int32_t view, int32_t layer) {
  return AskViews(object, view, layer, HidesLayer);
}

// This is not the opposite of IsUgLayerVisibleInView: with NotFound the layer counts neither as
// shown there nor as hidden here.
bool IsUgLayerHiddenByView(int32_t object, int32_t view, int32_t layer) {
  return AskViews(object, view, layer, HidesLayerAsStored) == UgLayerInView::Hidden;
}

bool IsUgLayerShownInAnyView(int32_t layer) {
  // The test for no caches is needed because all_of is true for an empty list, which would make
  // every layer hidden.
  return Caches().empty() ||
         !std::ranges::all_of(Caches(), [layer](const UgViewCacheEntry& cache) { return HidesLayer(cache, layer); });
}

bool IsUgLayerShownInSomeView(int32_t layer) {
  return Caches().empty() || std::ranges::any_of(Caches(), [layer](const UgViewCacheEntry& cache) {
           // The range is tested here because IsUgLayerOn says yes to numbers outside it; layer -1
           // must not count as shown by a view.
           return cache.explicitMask && layer >= 0 && layer <= kUgLastLayer && IsUgLayerOn(cache.layerFlags, layer);
         });
}

bool IsUgObjectVisibleInView(int32_t object, const UgObjectRecord& record) {
  if (!CurrentPart().view_blanking_active) return true;
  // A view that is not found counts as not showing the object, since only Shown passes.
  return IsUgModelViewType(ReadUgObject(record.textValue).viewType) &&
         IsUgLayerVisibleInView(object, record.textValue, record.layer) == UgLayerInView::Shown;
}

bool IsUgObjectVisibleInViewAlt(int32_t object, int32_t layer) {
  const int32_t view = ReadUgObject(object).textValue;
  return view != 0 ? IsUgLayerVisibleInView(object, view, layer) == UgLayerInView::Shown
                   : IsUgLayerShownInAnyView(layer);
}

UgLayerFlags MergeUgLayerTables() {
  const UgLayerFlags& part_layers = CurrentPart().layer_status;
  if (Caches().empty()) return part_layers;
  UgLayerFlags merged{};
  for (const UgViewCacheEntry& cache : Caches()) {
    const UgLayerFlags& layers = cache.explicitMask ? cache.layerFlags : part_layers;
    for (size_t layer = 0; layer < merged.size(); ++layer) {
      // The order of the views matters: flags 0, 2 and 1 for a layer merge to 2. A view without
      // its own layers takes part with those of the part.
      if (merged[layer] == 0) merged[layer] = layers[layer];
    }
  }
  return merged;
}

}  // namespace ostrel
