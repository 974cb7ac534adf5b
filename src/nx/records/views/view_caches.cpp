/*
 * Turns the stored view caches into camera and layer entries, then derives from them which layers
 * the part shows. Reading appends one entry per object to the part's `view_layer_settings`; the
 * two selecting functions later walk that same list, unite the layers of the entries that qualify
 * and overwrite `layer_status`. An entry without a mask copies `layer_status` as it is while being
 * read, so reading has to come before a union replaces it.
 */
#include "nx/records/views/view_caches.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "nx/partfile/layer_mask.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/layer_visibility.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

using CacheValues = std::array<double, 39>;

// The values open with the orientation, row by row.
UgCameraBlock MakeCamera(const CacheValues& values, const Zel_Point3D& perspective) {
  // These are positions among the 39 values: the centre takes the last three, 36 to 38.
  constexpr size_t kScale = 18;
  constexpr size_t kCentre = 36;
  const auto row = [&values](size_t first) {
    return Zel_Vector3D(values[first], values[first + 1], values[first + 2]);
  };
  const Zel_Point3D centre = row(kCentre);
  // The centre is given along the three rows, so it is summed back over them and negated. With the
  // rows of the identity and a centre of (1, 2, 3), the target is (-1, -2, -3).
  const Zel_Point3D target = -(row(0) * centre.x + row(3) * centre.y + row(6) * centre.z);
  const Zel_Point3D eye = 2 * (values[kScale] * row(6) + target);

  UgCameraBlock camera;
  std::copy_n(values.begin(), camera.CameraMatrix.size(), camera.CameraMatrix.begin());
  camera.CameraPoint1 = {eye.x, eye.y, eye.z};
  camera.CameraPoint2 = {target.x, target.y, target.z};
  camera.CameraFlag1 = std::abs(perspective.x + perspective.y + perspective.z) >= kPointTolerance ? 1 : 0;
  camera.CameraValue2 = Distance(eye, target);
  camera.CameraValue3 = values[9];
  camera.CameraValue4 = values[kScale];
  camera.CameraValue5 = values[19];
  // A cache stores no lens, so it gets the one that a new camera has.
  camera.CameraValue6 = 1000.0;
  camera.LensFocalLength = 28.0;
  camera.CameraValue1 = 14.36669988854;
  return camera;
}

// Without the flag nothing more is read; otherwise the caller's cursor ends up behind the mask,
// ready for the next field.
std::optional<UgLayerFlags> ReadOptionalMask(RecordCursor& in) {
  if (!in.Flag()) return std::nullopt;
  const size_t count = in.Count(in.Int());
  // This copy keeps the place where the mask begins, since `in` moves on to measure its length.
  const RecordCursor mask = in;
  in.SkipUints(count);
  // Packed, the mask takes the bytes of its words.
  return ReadUgLayerMask(mask, in.position() - mask.position());
}

// Adds the layers that are shown to a union, which starts with the first of them.
void AddLayers(std::optional<UgLayerFlags>& united, const UgLayerFlags& layers) {
  if (!united) united = UgLayerFlags{};
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    // Only a 1 counts as shown, so an unknown mark of -1 adds nothing. {1, 0, 0} and {0, 0, 1}
    // unite to {1, 0, 1}.
    if (layers[layer] == 1) (*united)[layer] = 1;
  }
}

}  // namespace

void ReadUgViewCaches(UgPartContext& part, const UgClassTable& table, const UgClassDef& definition) {
  std::vector<UgViewCacheEntry>& caches = part.views->view_layer_settings;
  for (const int32_t object : ListUgObjectsOfClass(definition)) {
    caches.push_back(ReadUgViewCache(part, OpenUgClassRecord(part, table, object)));
  }
}

UgViewCacheEntry ReadUgViewCache(const UgPartContext& part, RecordCursor in) {
  const bool has_two_masks = part.version_level >= kUgLevelNx4;
  const CacheValues values = in.Doubles<std::tuple_size_v<CacheValues>>();
  std::optional<UgLayerFlags> first_mask;
  if (has_two_masks) {
    first_mask = ReadOptionalMask(in);
    in.SkipShorts();
  }
  const Zel_Point3D perspective = ReadUgPoint3D(in);
  const std::optional<UgLayerFlags> mask = ReadOptionalMask(in);
  if (has_two_masks) {
    in.SkipShorts();
  } else {
    in.SkipInts();
  }

  UgViewCacheEntry cache;
  cache.viewObject = ReadUgIntRef(in);
  cache.explicitMask = true;
  // The later mask wins over the first, and the part's own table serves when neither is stored.
  cache.layerFlags = mask.value_or(first_mask.value_or(part.layer_status));
  cache.camera = MakeCamera(values, perspective);
  cache.camera.CameraObject = in.object_index();
  cache.camera.viewRef = cache.viewObject;
  return cache;
}

void SelectLayoutViewLayers(UgPartContext& part) {
  std::vector<UgViewCacheEntry>& caches = part.views->view_layer_settings;
  const auto names_no_view = [](const UgViewCacheEntry& cache) {
    return !IsUgObjectOfKind(cache.viewObject, ObjectKind::VIEW_base);
  };
  // This runs before the layout filter, so that an entry naming no view makes the layers unknown
  // even where that filter would have dropped it.
  bool all_known = std::erase_if(caches, names_no_view) == 0;
  std::erase_if(caches, [](const UgViewCacheEntry& cache) { return !IsViewInCurrentLayout(cache.viewObject); });

  std::optional<UgLayerFlags> shown;
  for (const UgViewCacheEntry& cache : caches) {
    constexpr int32_t kNoMask = -1;
    const UgLayerFlags layers = cache.explicitMask ? cache.layerFlags : ReadUgObject(cache.viewObject).layerVisible;
    all_known = all_known && layers.front() != kNoMask;
    AddLayers(shown, layers);
  }
  // One unknown view discards the whole union, as a partial one would hide layers.
  if (all_known && shown) part.layer_status = *shown;
}

void UniteModelViewLayers(UgPartContext& part) {
  // The configuration is tested first because the options are read only when there is one.
  if (!GetCurrentConfig() || CurrentOptions().suppression.ug_vue != 0) return;
  std::optional<UgLayerFlags> shown;
  for (const UgViewCacheEntry& cache : part.views->view_layer_settings) {
    if (cache.explicitMask && IsUgModelViewType(ReadUgObject(cache.viewObject).viewType)) {
      AddLayers(shown, cache.layerFlags);
    }
  }
  if (shown) part.layer_status = *shown;
}

}  // namespace ostrel
