/*
 * Builds transformations from the stored matrices and uses them to carry annotation points between
 * the model, the plane of the annotation and the sheet. A position in the plane is given the
 * annotation's depth, taken to the model, and from there through the sheet's view transform.
 * Matrices, points and placement flags all come from the current part, so that part must be the
 * one that holds the record.
 */
#include "nx/records/views/view_transforms.h"

#include <algorithm>
#include <cmath>

#include "nx/records/geometry/entity_builders.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/sheet_state.h"
#include "records/transform/transform.h"

namespace ostrel {
namespace {

st_transformation OrientationOf(const UgObjectRecord& record) {
  return MakeUgViewTransform(GetUgViewMatrix(record.viewId));
}

// How far the annotation's own axes are turned on the sheet.
double TurnOnSheet(const UgPartContext& part, const UgObjectRecord& record, const st_transformation& orientation) {
  // Annotations placed in the model are not turned. The clamp keeps a rounded 1.0000001 from
  // making acos give NaN. With axis1.x = 0 the turn is pi/2: `sheet_flag` 1 gives just that, while
  // otherwise a record of another view adds `viewRotation`, and one of the current view gets 0.
  if (part.view_blanking_active) return 0.0;
  const double turn = std::acos(std::clamp(orientation.axis1.x, -1.0, 1.0));
  if (part.sheet_flag == 1) return turn;
  return record.viewId != part.currentViewId ? turn + part.viewRotation : 0.0;
}

Zel_Point3D ReadStoredPoint(RecordCursor in, ObjectKind kind) {
  in.SkipShorts(2);
  in.SkipInts(2);
  Zel_Point3D point = ReadUgPoint3D(in);
  // This kind stores a second x and y behind the point. They replace the first pair, while z stays
  // as read.
  if (kind == ObjectKind::ASSOC_view_mapped_point) {
    in.SkipInts();
    point.x = in.Double();
    point.y = in.Double();
  }
  return point;
}

}  // namespace

const UgMatrix& GetUgViewMatrix(int32_t matrix_object) {
  if (const UgMatrixEntry* entry = FindUgMatrixEntry(matrix_object)) return entry->matrix;
  const std::vector<UgMatrixEntry>& matrices = CurrentPart().views->view_matrices;
  return matrix_object == 0 || matrices.empty() ? kIdentityUgMatrix : matrices.front().matrix;
}

st_transformation MakeUgViewTransform(UgMatrix matrix) {
  // Rounding noise is cleared before the exchange, which reverses the direction: the rows taken as
  // axes lead from the matrix's plane to the model.
  for (double& entry : matrix) {
    if (std::abs(entry) < kPointTolerance) entry = 0.0;
  }
  st_transformation transformation{
      .axis1 = UgMatrixRow(matrix, 0), .axis2 = UgMatrixRow(matrix, 1), .axis3 = UgMatrixRow(matrix, 2)};
  ExchangeEntityParameters(transformation);
  return transformation;
}

std::optional<st_transformation> MakeUgViewTransform(int32_t matrix_object) {
  const UgMatrixEntry* entry = FindUgMatrixEntry(matrix_object);
  if (entry == nullptr) return std::nullopt;
  return MakeUgViewTransform(entry->matrix);
}

st_transformation MakeTransformFromUgMatrix(const UgMatrix& matrix) {
  const Zel_Vector3D x = UgMatrixRow(matrix, 0);
  const Zel_Vector3D y = UgMatrixRow(matrix, 1);
  // The third axis is computed from the first two, so the third row of the matrix has no
  // influence.
  return {.axis1 = x, .axis2 = y, .axis3 = x.Cross(y)};
}

void TransformCurveByUgMatrix(st_trimmed_curve& curve, const UgMatrix& matrix) {
  st_transform_entity(MakeTransformFromUgMatrix(matrix), curve);
}

std::optional<Zel_Point3D> ReadUgAnnotationPoint(int32_t object) {
  // Sound parts have chains of one or two.
  constexpr int kLongestChain = 32;
  // Each pass follows one annotation point to its target until an object of another class gives
  // the position. If 40 points to 12, the second pass reads 12. The limit ends chains that run in
  // a circle.
  for (int link = 0; link < kLongestChain; ++link) {
    const UgObjectEntry* entry = FindUgObjectEntry(object);
    if (entry == nullptr) break;
    if (entry->classKind != ObjectKind::Annot_AnnotationPoint) {
      return ReadStoredPoint(*OpenUgObjectRecord(CurrentPart(), object), entry->kind);
    }
    object = ReadUgObject(object).targetRef;
  }
  return std::nullopt;
}

double GetUgAnnotationDepth(const UgObjectRecord& record) {
  if (record.anchorPoint == 0) return 0.0;
  // A stored depth wins over the anchor, and the last value counts. An anchor that cannot be read
  // is taken as the default point.
  if (!record.depthValues.empty()) return record.depthValues.back();
  Zel_Point3D anchor = ReadUgAnnotationPoint(record.anchorPoint).value_or(Zel_Point3D());
  st_transform_cartesian_point(OrientationOf(record), anchor);
  return anchor.z;
}

UgAnnotationPlane::UgAnnotationPlane(const UgObjectRecord& record) : depth_(GetUgAnnotationDepth(record)) {
  const st_transformation orientation = OrientationOf(record);
  to_model_ = PlacementToMatrices(orientation);
  // The turn is fixed here, but ToSheet looks up the view transform at each call, so a plane
  // should not be kept when the view changes.
  turn_ = TurnOnSheet(CurrentPart(), record, orientation);
}

Zel_Point3D UgAnnotationPlane::ToSheet(double x, double y) const {
  const UgPartContext& part = CurrentPart();
  Zel_Point3D point(x, y, depth_);
  st_transform_cartesian_point(to_model_, point);
  // The part's sheet state must exist, even when it holds no view transform.
  if (const auto& view = part.sheet->view_transform) st_transform_cartesian_point(*view, point);
  if (!part.view_blanking_active) point.z = 0.0;
  return point;
}

Zel_Point3D TransformUgViewPoints(double x, double y, const UgObjectRecord& record) {
  return UgAnnotationPlane(record).ToSheet(x, y);
}

Zel_Point3D TransformUgViewPoint(Zel_Point3D point, const UgObjectRecord& record) {
  st_transformation to_plane = PlacementToMatrices(OrientationOf(record));
  ExchangeEntityParameters(to_plane);
  st_transform_cartesian_point(to_plane, point);
  return point;
}

}  // namespace ostrel
