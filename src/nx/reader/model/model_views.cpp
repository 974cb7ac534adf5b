// Sorts the objects of a part into the model views that show them.
#include "nx/reader/model/model_views.h"

#include <algorithm>
#include <map>

#include "nx/partfile/display_header.h"
#include "nx/partfile/part_context.h"
#include "nx/reader/model/model_kinds.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_transforms.h"
#include "records/transform/transform.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// PlaceObject holds this value in the part's `view_state` for as long as it works on one object.
constexpr int32_t kNoViewBlanking = -1;

// The placed lists, in the order in which they are first used. Until they are handed out, their "Zel_Id" is the index
// of their object.
class PlacedLists {
 public:
  // The list of a view is made by the first identifier that goes into it, so a view or set that
  // receives nothing has no list at all. Repeated identifiers are not filtered out.
  void AddUgPlacedId(int32_t view, int32_t id) { GetUgModelView(view).ids.push_back(id); }
  const std::vector<Zel_SmartPtr<Zel_PlacedIdList>>& lists() const { return lists_; }

 private:
  Zel_PlacedIdList& GetUgModelView(int32_t view) {
    // For a view seen for the first time the map inserts a null pointer, and the reference lets
    // the creation below fill that same slot. The raw pointers stay valid while `lists_` grows,
    // because the vector moves its smart pointers and not the objects they own.
    Zel_PlacedIdList*& list = by_view_[view];
    if (list != nullptr) return *list;
    list = lists_.emplace_back(MakeObject<Zel_PlacedIdList>()).get();
    const UgObjectRecord record = ReadUgObject(view);
    // A view that has an entry takes its name and matrix reference from there, and its own record
    // serves only without one. An entry that is not of the model type leaves the list with an
    // empty name, since GetUgObjectNameById does not fall back to the record.
    const UgViewEntry* named = FindUgViewEntry(view);
    list->info->SetId(view);
    list->info->SetName(named ? GetUgObjectNameById(view) : record.name);
    list->placement = st_transformation_to_axis_system(
        MakeTransformFromUgMatrix(GetUgViewMatrix(named ? named->viewRef : record.viewId)));
    return *list;
  }

  std::vector<Zel_SmartPtr<Zel_PlacedIdList>> lists_;
  std::map<int32_t, Zel_PlacedIdList*> by_view_;
};

// The layers for a view that has no mask of its own. A flag of exactly 1 in either table is
// enough: selectable 0 and visible 1 give a shown layer, while 0 in both gives a hidden one.
UgLayerFlags SelectableOrVisibleLayers(const UgPartContext& part) {
  UgLayerFlags layers{};
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    layers[layer] = part.selectable_layers[layer] == 1 || part.visible_layers[layer] == 1;
  }
  return layers;
}

// A view counts as blanked only when the part has layer settings and the view is not in the cache.
// Without such settings no view is blanked.
int BlankedStatusOf(int32_t view) {
  return CurrentPart().views->view_layer_settings.empty() || FindUgViewCache(view) != nullptr ? 0 : 1;
}

void PlaceObject(const UgObjectEntry& object, const std::vector<UgViewLayerSetting>& views, PlacedLists& placed) {
  // This must be in place before the object is read, and it ends with this call, so the reads that
  // BuildUgModelViews makes later for the views themselves are not affected.
  const ScopedValue any_view(CurrentPart().view_state, kNoViewBlanking);
  const UgObjectRecord record = ReadUgObject(object.objectIndex);
  if (record.blanked == 1 || record.headerClass != kUgHeaderGroupShown) return;
  for (const UgViewLayerSetting& view : views) {
    // An empty `refs` means every view, and `refs2` overrides `refs`. With `refs` {7, 9} and
    // `refs2` {9} the object can go into view 7 only; with empty `refs` and `refs2` {9} it can go
    // into each view but 9. The layer must be shown as well.
    const bool is_named = object.refs.empty() || std::ranges::count(object.refs, view.viewObject) > 0;
    const bool is_excluded = std::ranges::count(object.refs2, view.viewObject) > 0;
    if (is_named && !is_excluded && !IsLayerHidden(view.layerFlags, record.layer)) {
      // The view is named by its object index, which is the key of the lists, but the object by
      // its identifier, which is what the finished lists contain.
      placed.AddUgPlacedId(view.viewObject, object.id);
    }
  }
}

PlacedLists PlaceObjectsInViews() {
  PlacedLists placed;
  const std::vector<UgViewLayerSetting> views = BuildUgViewLayerSettings(UgViewObjects::Views);
  // Objects form the outer loop, so the lists come in the order of their first object and the
  // identifiers in each follow the object table. Without views the loop ends before any object is
  // looked at.
  for (int32_t object = 0; object < GetUgObjectCount() && !views.empty(); ++object) {
    if (IsUgModelViewKind(GetUgObjectKind(object))) PlaceObject(*FindUgObjectEntry(object), views, placed);
  }
  return placed;
}

PlacedLists PlaceViewsInSets() {
  PlacedLists placed;
  for (const UgViewLayerSetting& set : BuildUgViewLayerSettings(UgViewObjects::ViewSets)) {
    for (const int32_t member : ReadUgObject(set.viewObject).textList4) {
      // The members are stored as object indices and have to be turned into identifiers, as the
      // contents of the view lists are.
      placed.AddUgPlacedId(set.viewObject, GetUgObjectId(member));
    }
  }
  return placed;
}

Zel_SmartPtr<Zel_Camera> MakeCamera(const UgCameraBlock& block) {
  Zel_SmartPtr<Zel_Camera> camera = MakeObject<Zel_Camera>();
  camera->eye = {block.CameraPoint1[0], block.CameraPoint1[1], block.CameraPoint1[2]};
  camera->up = UgMatrixRow(block.CameraMatrix, 1);
  camera->towards_eye = UgMatrixRow(block.CameraMatrix, 2);
  camera->distance = block.CameraValue2;
  camera->scale = block.CameraValue4;
  // Any other flag value leaves the projection that a new camera starts with.
  if (block.CameraFlag1 == 1) camera->projection = Zel_Camera::Projection::Perspective;
  return camera;
}

}  // namespace

std::vector<UgViewLayerSetting> BuildUgViewLayerSettings(UgViewObjects objects) {
  std::vector<UgViewLayerSetting> settings;
  if (objects == UgViewObjects::ViewSets) {
    // Only `viewObject` is filled in, since PlaceViewsInSets reads nothing else from the entry of
    // a set.
    for (const int32_t set : ListUgObjectsOfKind(ObjectKind::VIEW_set)) settings.push_back({.viewObject = set});
    return settings;
  }
  for (const int32_t view : ListUgObjectsOfKind(ObjectKind::VIEW_base)) {
    const UgObjectRecord record = ReadUgObject(view);
    // An '@' anywhere in the name rules the view out: "TOP" is kept and "TOP@2" is not.
    if (record.name.empty() || record.name.find('@') != std::string::npos) continue;
    const UgLayerFlags layers = record.viewFlag == 1 ? record.layerVisible : SelectableOrVisibleLayers(CurrentPart());
    settings.push_back({.viewObject = view, .explicitMask = true, .layerFlags = layers, .camera = record.cameraBlock});
  }
  return settings;
}

std::string GetUgObjectNameById(int32_t view) {
  const UgViewEntry* entry = FindUgViewEntry(view);
  return entry != nullptr && entry->viewType == UgViewType::Model ? entry->viewName : "";
}

Zel_SmartPtr<Zel_ViewItem915> BuildUgViewItem(int32_t view) {
  const UgObjectRecord record = ReadUgObject(view);
  Zel_SmartPtr<Zel_ViewItem915> item = MakeObject<Zel_ViewItem915>();
  item->info->SetId(view);
  if (!record.name.empty()) item->info->SetName(record.name);
  // The view's own camera goes before the one in the cache. With neither, `camera` stays null,
  // which the cloning below allows for.
  if (record.cameraBlock.CameraObject != 0) {
    item->camera = MakeCamera(record.cameraBlock);
  } else if (const UgViewCacheEntry* cache = FindUgViewCache(view)) {
    item->camera = MakeCamera(cache->camera);
  }
  // The camera's info is taken here, with the identifier and name already set but before the
  // blanked status and, in BuildUgModelViews, the view identifier are added to the item.
  if (item->camera) item->camera->info = item->info->Clone();
  item->info->SetBlankedStatus(BlankedStatusOf(view));
  return item;
}

Zel_SmartPtr<Zel_ModelView> BuildUgModelViews() {
  // This check comes first because the helpers below use CurrentPart without testing that there is
  // one.
  if (CurrentUgPartContext() == nullptr) return nullptr;
  Zel_SmartPtr<Zel_ModelView> container = MakeObject<Zel_ModelView>();
  container->info->SetName("ModelView");
  const auto hand_out = [&container](const Zel_SmartPtr<Zel_PlacedIdList>& list, int blanked) {
    list->info->SetBlankedStatus(blanked);
    // From here on the list carries the object's identifier instead of its index, so anything that
    // needs the index has to run before.
    list->info->SetId(GetUgObjectId(list->info->GetId()));
    container->lists.push_back(list);
  };

  const PlacedLists views = PlaceObjectsInViews();
  for (const Zel_SmartPtr<Zel_PlacedIdList>& list : views.lists()) {
    // The index is read before `hand_out` replaces it, as the blanked status and the item are both
    // looked up by index.
    const int32_t view = list->info->GetId();
    hand_out(list, BlankedStatusOf(view));
    Zel_ViewItem915& item = *container->items.emplace_back(BuildUgViewItem(view));
    item.info->SetViewId(view);
    // The item repeats the identifiers of its list. Sets get a list but no item.
    item.ids = list->ids;
  }
  const PlacedLists sets = PlaceViewsInSets();
  for (const Zel_SmartPtr<Zel_PlacedIdList>& list : sets.lists()) hand_out(list, 0);
  return container;
}

}  // namespace ostrel
