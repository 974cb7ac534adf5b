/*
 * Builds a leader from a terminator record and keeps its line, terminator and further points
 * together under a transform. The curve is copied because Transform changes it in place, and the
 * record must not move along.
 */
#include "toolkit/annotation/zel_leader.h"

#include "records/annotations.h"
#include "records/transform/transform.h"
#include "toolkit/annotation/record_operator.h"

namespace ostrel {
namespace {

constexpr int32_t kLastTerminatorNumber = 21;
// The toolkit has no shape for this one, and shows a closed arrow.
constexpr int32_t kShapelessTerminatorNumber = 19;

}  // namespace

Zel_Leader::Zel_Leader(const st_leader_terminator* record) {
  if (!record) return;
  info_->SetColorId(record->header.colour);
  info_->SetLayer(record->header.layer);
  // Past this return the defaults stay: an open arrow of size 0 and no curve, for which
  // GetCurveKind answers None.
  if (!record->polyline() && !record->arc()) return;

  location_ = record->symbol.location;
  terminator_length_ = record->symbol.y_scale;
  terminator_width_ = record->symbol.x_scale;
  curve_ = CopyRecord(record->curve);
  SetTerminatorKind(record->symbol.symbol_number);
}

void Zel_Leader::SetTerminatorKind(int32_t number) {
  // Tested first, since 19 also lies within the range below and would be cast to a value without
  // an enumerator.
  if (number == kShapelessTerminatorNumber) {
    terminator_ = Terminator::ClosedArrow;
  } else {
    terminator_ = number < 0 || number > kLastTerminatorNumber ? Terminator::None : static_cast<Terminator>(number);
  }
}

Zel_ErrorStatus Zel_Leader::Transform(const Zel_AxisSystem& placement) {
  location_ = placement.TransformPoint(location_);
  terminator_length_ *= placement.GetScale();
  terminator_width_ *= placement.GetScale();
  if (curve_) st_transform_entity(MakeRecordOperator(placement), *curve_);
  for (Zel_Point3D& point : points_) point = placement.TransformPoint(point);
  return Zel_ErrorStatus::kOk;
}

Zel_Leader::CurveKind Zel_Leader::GetCurveKind() const {
  if (!curve_) return CurveKind::None;
  // The constructor lets in only a polyline or an arc, so one test tells them apart.
  return GetPolyline() ? CurveKind::Polyline : CurveKind::TrimmedCurve;
}

}  // namespace ostrel
