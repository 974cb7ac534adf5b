/*
 * Makes a view the current one and works out the rectangle to which it is clipped. EnterView has
 * to run first: it stores the transformation that FindFrameOrigin reads, and it scales the bounds
 * that BuildViewFrame lays about the origin it is given. The clip rectangle and the transformation
 * live in the part context, so they hold for one view at a time.
 */
#include "nx/drawings/view_frame.h"

#include <algorithm>
#include <cmath>

#include "nx/partfile/part_context.h"
#include "nx/records/geometry/entity_builders.h"
#include "nx/records/tables/units.h"
#include "nx/records/views/view_transforms.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

Ref<st_plane> MakeBoundingPlane(double x, double y, const Zel_Vector3D& along, const Zel_Vector3D& normal) {
  constexpr int32_t kBoundsAView = -3;
  Ref<st_plane> plane = MakeRecord<st_plane>();
  plane->position = {.location = {x, y, 0.0}, .ref_direction = along, .axis = normal};
  plane->first_value = kBoundsAView;
  return plane;
}

}  // namespace

double GetUgViewRotation(int32_t matrix_object) {
  // The x component of the view's x axis is the cosine of the angle. Rounding can take it just
  // past 1, where acos gives no number, hence the clamp. The direction of the turn is lost: a
  // quarter turn either way gives pi/2.
  return std::acos(std::clamp(MakeUgViewTransform(GetUgViewMatrix(matrix_object)).axis1.x, -1.0, 1.0));
}

void EnterView(SheetView& view) {
  UgPartContext& part = CurrentPart();
  UgObjectRecord& record = view.record;
  record.secondRef = view.object;
  part.viewRotation = GetUgViewRotation(record.viewId);
  part.currentViewId = record.viewId;
  part.sheet_flag = view.is_sheet_view ? 1 : 0;

  st_transformation to_view = MakeUgViewTransform(GetUgViewMatrix(record.viewId));
  to_view.scale = record.scale;
  Zel_Point3D model_point = record.viewPoint;
  // The model point is mapped before the origin is set, and its negated image becomes that origin.
  // Unrotated and at scale 2, a model point (5, 3, 0) maps to (10, 6, 0), and the origin (-10, -6,
  // 0) brings it to zero.
  st_transform_cartesian_point(to_view, model_point);
  to_view.local_origin = -model_point;
  part.sheet->view_transform = to_view;

  if (record.scale > 0) {
    // The record itself is changed, so entering the same record twice would scale its bounds
    // twice. A scale of zero or less leaves them alone.
    for (double& bound : record.viewBounds) bound *= record.scale;
  }
}

Zel_Point3D FindFrameOrigin(const UgObjectRecord& view) {
  const st_transformation& to_view = CurrentPart().sheet->view_transform.value();
  Zel_Point3D centre(-view.originX, -view.originY, 0.0);
  st_transform_cartesian_point(PlacementToMatrices(to_view), centre);
  st_transform_cartesian_point(to_view, centre);
  return centre;
}

void BuildViewFrame(SheetView& view, const Zel_Point3D& origin) {
  // What lies on the frame belongs to the view.
  constexpr double kMargin = 0.001;
  constexpr size_t kSides = 4;
  // EnterView applied only the view's scale; the unit scale is applied here. With an origin at x =
  // 100 and scaled bounds of -20 and 20, the clip box runs from 79.999 to 120.001.
  const auto bound = [&view](size_t side) { return view.record.viewBounds[side] * GetUgUnitScale(); };
  CurrentPart().viewClipBox = {
      origin.x + bound(UgObjectRecord::kMinX) - kMargin, origin.y + bound(UgObjectRecord::kMinY) - kMargin,
      origin.x + bound(UgObjectRecord::kMaxX) + kMargin, origin.y + bound(UgObjectRecord::kMaxY) + kMargin};
  view.entity_counter += kSides;
}

void ClampViewBoxToSheet(const Zel_Point3D& origin, const UgClipBox& sheet_box, UgClipBox& box) {
  const auto [min_x, min_y, max_x, max_y] = sheet_box;
  // The box is relative to the view's origin and the sheet box is not, so the origin is
  // subtracted. On a sheet from 0 to 420, a view at 400 with bounds -50 to 50 is cut to -50 to 20.
  // A view wholly off the sheet ends with a minimum above its maximum.
  box = {std::max(box[0], min_x - origin.x), std::max(box[1], min_y - origin.y), std::min(box[2], max_x - origin.x),
         std::min(box[3], max_y - origin.y)};
}

void FillViewEntity(st_view& entity, const UgObjectRecord& view) {
  constexpr double kFar = 100000;
  entity.header.name = view.name;
  entity.scale = 1.0;
  entity.rotation = 0.0;
  entity.transformation = st_new_identity_transformation();
  // The planes stand for the left, top, right and bottom sides. Opposite sides share the same
  // normal, so it does not tell which side is the inner one.
  entity.planes = {MakeBoundingPlane(-kFar, -kFar, kUnitY, kUnitX), MakeBoundingPlane(-kFar, kFar, kUnitX, kUnitY),
                   MakeBoundingPlane(kFar, kFar, kUnitY, kUnitX), MakeBoundingPlane(kFar, -kFar, kUnitX, kUnitY)};
}

}  // namespace ostrel
