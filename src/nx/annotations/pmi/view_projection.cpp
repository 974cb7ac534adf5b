/*
 * Takes the axes of a view from the rows of its matrix, and uses them to project points, place the
 * view's plane in the model and set the plane for conversions.
 */
#include "nx/annotations/pmi/view_projection.h"

#include "nx/partfile/part_context.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_transforms.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

st_transformation AxesOfView(int32_t matrix_object) {
  const UgMatrix& matrix = GetUgViewMatrix(matrix_object);
  return {.axis1 = UgMatrixRow(matrix, 0), .axis2 = UgMatrixRow(matrix, 1), .axis3 = UgMatrixRow(matrix, 2)};
}

}  // namespace

// The cross products are the rows of the cofactor matrix, which for a rotation is the matrix itself.
Zel_Point3D ProjectPointToView(int32_t matrix_object, const Zel_Point3D& point) {
  const st_transformation view = AxesOfView(matrix_object);
  // With the axes (0,1,0), (0,0,1) and (1,0,0), the point (5,2,3) becomes (2,3,0).
  return {view.axis2.Cross(view.axis3).Dot(point), view.axis3.Cross(view.axis1).Dot(point), 0.0};
}

st_transformation MakeViewPlacement(int32_t matrix_object, const Zel_Point3D& through) {
  st_transformation placement = AxesOfView(matrix_object);
  // Taking away the part within the plane leaves the offset along the normal: (5,2,3) above gives
  // the origin (5,0,0).
  placement.local_origin = through - placement.AlongAxes(ProjectPointToView(matrix_object, through));
  return placement;
}

void TranslateSymbolAlongViewNormal(st_symbol& symbol, double distance) {
  // Shifts along z, so the symbol must still be in the view's axes.
  st_transform_entity(st_transformation{.local_origin = {0.0, 0.0, distance}}, symbol);
}

ScopedViewPlane::ScopedViewPlane(int32_t matrix_object)
    : view_transform_(CurrentPart().sheet->view_transform, MakeUgViewTransform(GetUgViewMatrix(matrix_object))) {}

}  // namespace ostrel
