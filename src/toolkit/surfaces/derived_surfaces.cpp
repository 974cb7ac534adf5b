// Offset and transformed surfaces.
#include "toolkit/surfaces/derived_surfaces.h"

#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "toolkit/bridges/kit.h"
#include "toolkit/mirroring.h"
#include "toolkit/stream_arrays.h"
#include "toolkit/stream_references.h"

namespace ostrel {
namespace {

// Each span of the basis is cut in four, since the normal varies faster than the point does.
InterpolationPlan PlanOffset(const KnotVector& basis_knots) {
  // Repeated knots are dropped first, since a span of no length would yield four equal
  // breakpoints. Knots 0, 0, 0, 2, 2, 2 become 0, 2 and give the breakpoints 0, 0.5, 1, 1.5, 2.
  const std::vector<double>& knots = basis_knots.Distinct().values;
  std::vector<double> breakpoints;
  for (std::size_t i = 1; i < knots.size(); ++i) {
    for (const double fraction : {0.0, 0.25, 0.5, 0.75})
      breakpoints.push_back(std::lerp(knots[i - 1], knots[i], fraction));
  }
  // Each span leaves out its own end because the next one starts there, so only the very last knot
  // has to be added.
  breakpoints.push_back(knots.back());
  return PlanThroughBreakpoints(breakpoints, kInterpolationDegree);
}

}  // namespace

Zel_DerivedSurface::Zel_DerivedSurface(const Zel_SmartPtr<Zel_Surface>& basis) : basis_(basis) {
  // The call is qualified because a constructor does not reach overrides in derived classes. The
  // basis gets back the box that it already has.
  Zel_DerivedSurface::SetDomain(basis->GetDomain());
}

// The basis is cloned, not shared, because SetDomain and Transform on the copy would otherwise
// change the basis of the original.
Zel_DerivedSurface::Zel_DerivedSurface(const Zel_DerivedSurface& other)
    : Zel_Surface(other), basis_(CloneSurface(other.basis_)) {
  // This also sets the box on the cloned basis and, unless that is a blend, leaves the copy to
  // build its own NURBS form.
  Zel_DerivedSurface::SetDomain(other.GetDomain());
}

int Zel_DerivedSurface::GetStreamSize() const { return Zel_Surface::GetStreamSize() + EstimatedSize(basis_); }

void Zel_DerivedSurface::SetDomain(const ParameterBox& box) {
  StoreDomain(box);
  // The basis keeps the same box as this surface, so it must be there: a surface made by the
  // default constructor has to be read from a stream first.
  basis_->SetDomain(box);
  // The form of a blend does not depend on its box.
  if (basis_->GetType() != ClassId::kCircularBlendSurface) nurbs_form_.Reset();
}

Zel_SmartPtr<Zel_OffsetSurface> Zel_OffsetSurface::Create(const Zel_SmartPtr<Zel_Surface>& basis, double distance) {
  // The surface is made before the distance is tested, so a null basis throws even when the
  // distance is zero. A negative distance is accepted and lies on the other side.
  Zel_SmartPtr<Zel_OffsetSurface> surface = MakeObject<Zel_OffsetSurface>(basis, distance);
  return std::abs(distance) < kParameterTolerance ? nullptr : surface;
}

int Zel_OffsetSurface::Transform(const Zel_AxisSystem& placement) {
  // A mirror turns the normals of some classes round, and not those of others: compare one before and after.
  const ParameterBox box = GetDomain();
  const double u = std::midpoint(box.u.start, box.u.end);
  const double v = std::midpoint(box.v.start, box.v.end);
  // The normal has to be taken before the basis moves, and it is needed only for a placement that
  // mirrors.
  const Zel_Result<Zel_Vector3D> before =
      TurnsInsideOut(placement) ? basis_->GetNormal(u, v) : Zel_Result<Zel_Vector3D>{};
  basis_->Transform(placement);
  distance_ *= placement.GetScale();
  // Take a normal of (0, 0, 1), a distance of 2 and a mirror in z. If the basis still answers (0,
  // 0, 1) afterwards, the dot product with the mirrored normal is -1, and the distance becomes -2,
  // which keeps the offset on the mirrored side.
  if (before && basis_->GetNormal(u, v).value.Dot(placement.TransformVector(before.value)) < 0) distance_ = -distance_;
  nurbs_form_.Reset();
  return GeometryStatus::kOk;
}

int Zel_OffsetSurface::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  stream.Transfer(distance_);
  return SerializeSurface(stream, basis_);
}

Zel_Result<Zel_Point3D> Zel_OffsetSurface::EvalPoint(double u, double v) const {
  const Zel_Result<Zel_Point3D> point = basis_->EvalPoint(u, v);
  if (!point) return point;
  const Zel_Result<Zel_Vector3D> normal = basis_->GetNormal(u, v);
  if (!normal) return Zel_Result<Zel_Point3D>::Failure(normal.status);
  // The normal need not be a unit vector. A cylinder of radius 5 gives one of length 5, and an
  // offset of 2 must lead to radius 7, not 15.
  return {point.value + distance_ * Normalized(normal.value)};
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_OffsetSurface::BuildNurbsSurface(const ParameterBox& box) const {
  ParameterBox covered = box;
  // The restricted form supplies only the knots for the two plans. The points come from EvalPoint,
  // and so from the basis itself.
  const Zel_SmartPtr<Zel_NurbsSurface> part = RestrictNurbsSurfaceToBox(basis_->GetNurbsSurface(), covered);
  if (!part) return nullptr;
  const InterpolationPlan u_plan = PlanOffset(part->GetUKnots());
  const InterpolationPlan v_plan = PlanOffset(part->GetVKnots());

  PointGrid samples;
  for (const double u : u_plan.parameters) {
    auto row = SampleAtParameters(v_plan.parameters, [&](double v) { return EvalPoint(u, v).Optional(); });
    // One failed sample gives up the whole form, since the interpolation needs a full grid.
    if (!row) return nullptr;
    samples.push_back(std::move(*row));
  }
  return InterpolateNurbsSurface(u_plan, v_plan, std::move(samples), kClassId);
}

int Zel_TransformedSurface::Transform(const Zel_AxisSystem& placement) {
  // The pending placement goes first, as the order matters. With a pending shift of 1 and a new
  // scale of 2, the point 0 goes to 1 and then to 2; the other way round it would end at 1.
  basis_->Transform(placement_);
  basis_->Transform(placement);
  // The basis now contains the placement, so it must become the identity, or BuildNurbsSurface
  // would apply it again.
  placement_ = {};
  nurbs_form_ = basis_->GetNurbsSurface();
  return GeometryStatus::kOk;
}

int Zel_TransformedSurface::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  SerializeSurface(stream, basis_);
  Zel_Point3D origin = placement_.GetOrigin();
  // The parts are copied out, transferred and put together again, so the same lines serve reading
  // and writing.
  Zel_Vector3D axes[] = {placement_.GetXAxis(), placement_.GetYAxis(), placement_.GetZAxis()};
  double scale = placement_.GetScale();
  stream.Transfer(origin);
  for (Zel_Vector3D& axis : axes) stream.Transfer(axis);
  stream.Transfer(scale);
  placement_ = {axes[0], axes[1], axes[2], origin, scale};
  return stream.Status();
}

Zel_Result<Zel_Point3D> Zel_TransformedSurface::EvalPoint(double u, double v) const {
  // The form has been moved by the placement already, so the point needs no further
  // transformation.
  return (nurbs_form_ ? nurbs_form_ : GetNurbsSurface())->EvalPoint(u, v);
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_TransformedSurface::BuildNurbsSurface(const ParameterBox& box) const {
  // A duplicate is moved, because the form that the basis hands out is its own and must stay in
  // place.
  Zel_SmartPtr<Zel_NurbsSurface> form = Zel_NurbsSurface::Duplicate(*basis_->GetNurbsSurface());
  form->Transform(placement_);
  form->SetDomain(box);
  return form;
}

}  // namespace ostrel
