// The view of a sheet that is being converted: where it lies and what bounds it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "parasolid/ug_session.h"
#include "records/curves.h"
#include "records/placement.h"
#include "util/type_code.h"

namespace ostrel {

struct UgPartContext;

// The outline of a detail view, in sheet coordinates.
struct UgViewBoundary {
  TypeCode boundaryKind = ZEL_TYPE_UNKNOWN;  // ZEL_TYPE_CIRCLE or ZEL_TYPE_POLYLINE.
  bool boundaryActive = false;               // False: the context's `viewClipBox` bounds the view.
  Zel_Point3D boundaryCentre;
  double boundaryRadius = 0.0;  // Of a polygon: that of the circle about its centre that holds it.
  std::vector<Zel_Point3D> boundaryPolygon;
  std::vector<std::array<Zel_Point3D, 3>> boundaryFan;  // For each edge of the polygon: the centre and its ends.
  std::vector<Ref<st_curve_select>> boundaryCurves;     // The chain that the polygon samples, in sheet coordinates.
  std::vector<int32_t> boundaryObjects;                 // The curves of the outline, which are not clipped.
};

// Where a view lies on the sheet that is made up for a part without one.
struct UgLayoutPlacement {
  int32_t objectIndex = 0;
  double x = 0.0;
  double y = 0.0;
  // The first placement is that of the sheet's own view, and alone has these.
  double sheetHeight = 0.0;
  double sheetWidth = 0.0;
  UgUnits unit = UgUnits::Millimetre;
};

// The part context's `sheet`.
struct UgSheetState {
  std::string at_view_name;  // The own view of a made-up sheet; empty for a part that stores its sheets.
  std::vector<UgLayoutPlacement> layoutPlacements;

  std::optional<st_transformation> view_transform;  // From the view to the sheet.
  UgViewBoundary view_boundary;
};

// Leaves any view and sheet.
void ResetUgDrawingState(UgPartContext& part);

}  // namespace ostrel
