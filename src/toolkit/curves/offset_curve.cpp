// A curve at a constant distance from another.
#include "toolkit/curves/offset_curve.h"

#include <cmath>

#include "toolkit/bridges/kit.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/mirroring.h"
#include "toolkit/stream_arrays.h"
#include "toolkit/stream_references.h"
#include "util/zel_axis_system.h"

namespace ostrel {

// Keeps a basis curve, a signed distance and a reference direction, and has OffsetNurbsCurve work
// out the geometry. The polyline comes from the cached NURBS form, while EvalPoint keeps a
// separate offset in evaluated_, which must be cleared whenever distance or direction changes.
// Create shares the basis it is given, but a copy clones it and can then be transformed or
// reversed on its own.
Zel_OffsetCurve::Zel_OffsetCurve(const Zel_OffsetCurve& other)
    : Identified(other), distance_(other.distance_), direction_(other.direction_) {
  if (other.basis_) basis_ = CloneCurve(other.basis_);
}

Zel_SmartPtr<Zel_OffsetCurve> Zel_OffsetCurve::Create(const Zel_SmartPtr<Zel_Curve>& basis, double distance,
                                                      const Zel_Vector3D& direction) {
  const auto is_zero = [](double component) { return std::abs(component) < kPointTolerance; };
  if (is_zero(direction.x) && is_zero(direction.y) && is_zero(direction.z)) return nullptr;
  if (std::abs(distance) < kParameterTolerance) return nullptr;

  Zel_SmartPtr<Zel_OffsetCurve> curve = MakeObject<Zel_OffsetCurve>();
  curve->distance_ = distance;
  curve->basis_ = basis;
  curve->direction_ = direction;
  curve->SetTrimParameters(basis->GetStartParameter(), basis->GetEndParameter());
  return curve;
}

int Zel_OffsetCurve::GetStreamSize() const { return Zel_Curve::GetStreamSize() + EstimatedSize(basis_) + 44; }

int Zel_OffsetCurve::Transform(const Zel_AxisSystem& placement) {
  basis_->Transform(placement);
  distance_ *= placement.GetScale();
  direction_ = placement.TransformVector(direction_);
  if (TurnsInsideOut(placement)) distance_ = -distance_;  // the side is direction x tangent
  evaluated_ = {};
  return Zel_Curve::Transform(placement);
}

int Zel_OffsetCurve::Serialize(Zel_Stream& stream) {
  Zel_Curve::Serialize(stream);
  if (stream.IsReading()) evaluated_ = {};
  stream.Transfer(distance_);
  stream.Transfer(direction_);
  return SerializeCurve(stream, basis_);
}

Zel_SmartPtr<Zel_Polyline> Zel_OffsetCurve::GetPolyline(double tolerance) const {
  return GetNurbsCurve()->GetPolyline(tolerance);
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_OffsetCurve::BuildNurbsCurve() const {
  return OffsetNurbsCurve(basis_, distance_, direction_);
}

Zel_Result<Zel_Point3D> Zel_OffsetCurve::EvalPoint(double t) const {
  const Zel_SmartPtr<Zel_NurbsCurve> basis_form = basis_->GetNurbsCurve();
  // A basis that has rebuilt its form hands out another object, which is how changes made through
  // its other holders are noticed. Holding the old form also keeps its address from being reused.
  if (basis_form != evaluated_.basis_form)
    evaluated_ = {basis_form, OffsetNurbsCurve(basis_form, distance_, direction_)};
  return evaluated_.offset->EvalPoint(t);
}

void Zel_OffsetCurve::Reverse() {
  const double old_end = basis_->GetEndParameter();
  basis_->Reverse();
  // Old end plus new start is the sum of a point's old and new parameters. A line trimmed from 2
  // to 5 starts at -5 once reversed, so the sum is 0; the old end must be read before the basis
  // turns.
  ReverseTrim(old_end + basis_->GetStartParameter());
  distance_ = -distance_;  // the side goes by the tangent
  evaluated_ = {};
  ReleaseCaches();
}

}  // namespace ostrel
