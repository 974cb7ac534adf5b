// What a part says about its views: their names, their orientations, the layers that each shows and the layouts that
// group them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "nx/records/views/camera_block.h"
#include "parasolid/ug_session.h"

namespace ostrel {

// An orientation, row by row: the X axis, the Y axis and the Z axis.
using UgMatrix = std::array<double, 9>;
inline constexpr UgMatrix kIdentityUgMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};

// A MATRIX object. One whose record cannot be read holds zeros.
struct UgMatrixEntry {
  UgMatrix matrix{};
  int32_t objectIndex = 0;
  int32_t id = 0;
};

enum class UgViewType { Drawing = 1, Model = 2 };

// A view that has a name. The names of a sheet's views hold an at sign.
struct UgViewEntry {
  int32_t objectIndex = 0;
  int32_t viewRef = 0;  // The MATRIX object of the view.
  std::string viewName;
  UgViewType viewType = UgViewType::Model;
};

// The layers that a view of a layout shows, and its camera.
struct UgViewCacheEntry {
  int32_t viewObject = 0;
  bool explicitMask = false;  // False: the part's layers hold, not `layerFlags`.
  UgLayerFlags layerFlags{};
  UgCameraBlock camera;
};

struct UgLayoutEntry {
  int32_t objectIndex = 0;
  std::string name;
  std::vector<int32_t> views;
  bool cached = false;  // The layout refers to a layout cache.
};

// The part context's `views`.
struct UgViewTables {
  std::vector<UgMatrixEntry> view_matrices;  // In object order, without gaps.
  std::vector<UgViewEntry> view_table;       // In object order.
  // Once the part is read, the caches of the current layout only. A layout has nine views at most.
  std::vector<UgViewCacheEntry> view_layer_settings;
  std::vector<UgLayoutEntry> layout_table;
  int32_t current_layout = 0;  // The layout object that the part was saved with; 0 for none.
};

struct UgPartContext;

// Fill `view_matrices` and `view_table` from the main class block. The views are also listed in the read report.
void ReadUgMatrixTable(UgPartContext& part);
void ReadUgViewTable(UgPartContext& part);

// The look-ups below work on the current part. Each gives null when there is no such entry.
const UgMatrixEntry* FindUgMatrixEntry(int32_t matrix_object);
const UgViewEntry* FindUgViewEntry(int32_t view);
const UgViewCacheEntry* FindUgViewCache(int32_t view);
const UgLayoutEntry* FindUgLayout(int32_t layout);

// Whether an object that names this view as its owner lies on a drawing. A view without a name counts as a sheet's.
bool IsUgDrawingView(int32_t view);

bool IsViewInCurrentLayout(int32_t view);

}  // namespace ostrel
