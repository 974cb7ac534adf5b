// The orientations that a part stores as MATRIX objects, and the way from the plane of an annotation to the sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "nx/records/views/view_tables.h"
#include "records/curves.h"

namespace ostrel {

struct UgObjectRecord;

// The matrix of a MATRIX object of the current part. The part's first stands in for one that it does not have, and
// the identity for that; `FindUgMatrixEntry` tells which it is. What names no matrix at all lies in the XY plane,
// which the part's first need not be.
const UgMatrix& GetUgViewMatrix(int32_t matrix_object);

inline Zel_Vector3D UgMatrixRow(const UgMatrix& matrix, size_t row) {
  return {matrix[3 * row], matrix[3 * row + 1], matrix[3 * row + 2]};
}

// From the model to the axes of a matrix. Entries that are zero but for rounding become zero.
st_transformation MakeUgViewTransform(UgMatrix matrix);
// The same for a MATRIX object; nothing when the part does not have it.
std::optional<st_transformation> MakeUgViewTransform(int32_t matrix_object);

// The other way: from the plane of a matrix to the model.
st_transformation MakeTransformFromUgMatrix(const UgMatrix& matrix);
void TransformCurveByUgMatrix(st_trimmed_curve& curve, const UgMatrix& matrix);

// The position of an annotation point object, or of the point that it stands for. Nothing for an object without an
// entry, and for objects that stand for each other.
std::optional<Zel_Point3D> ReadUgAnnotationPoint(int32_t object);

// The height of an annotation's plane along the normal of its matrix; 0 without an anchor point.
double GetUgAnnotationDepth(const UgObjectRecord& record);

// Takes positions in the plane of one annotation to the sheet, through the view that is being converted. Made once
// for an annotation, it serves all its points.
class UgAnnotationPlane {
 public:
  explicit UgAnnotationPlane(const UgObjectRecord& record);

  // The result has a z only while annotations are placed in the model.
  Zel_Point3D ToSheet(double x, double y) const;
  double ToSheetAngle(double angle) const { return angle + turn_; }

 private:
  st_transformation to_model_;
  double depth_ = 0.0;
  double turn_ = 0.0;
};

// The same for a single position.
Zel_Point3D TransformUgViewPoints(double x, double y, const UgObjectRecord& record);

// A point of the model in the axes of the annotation's matrix.
Zel_Point3D TransformUgViewPoint(Zel_Point3D point, const UgObjectRecord& record);

}  // namespace ostrel
