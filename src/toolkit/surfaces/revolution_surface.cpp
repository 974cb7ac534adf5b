// A profile curve spun about an axis.
#include "toolkit/surfaces/revolution_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/curves/line.h"
#include "toolkit/curves/refit.h"
#include "toolkit/stream_arrays.h"
#include "toolkit/stream_references.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Of unit vectors that are meant to be equal.
constexpr double kSameDirection = 1e-5;

}  // namespace

// The copy gets its own profile, because Transform and SetDomain change the curve itself and would
// otherwise reach the original. A surface made by the default constructor has no profile to clone.
// Y is taken from the member, not from GetYDirection, so one that is not derived yet stays zero.
Zel_RevolutionSurface::Zel_RevolutionSurface(const Zel_RevolutionSurface& other) : Identified(other) {
  Place(other.profile_ ? CloneCurve(other.profile_) : nullptr, other.origin_, other.axis_, other.x_direction_,
        other.y_direction_);
  CopyDomain(other);
}

Zel_SmartPtr<Zel_RevolutionSurface> Zel_RevolutionSurface::Create(const Zel_SmartPtr<Zel_Curve>& profile,
                                                                  const Zel_Point3D& origin, const Zel_Vector3D& axis,
                                                                  const Zel_Vector3D& x_direction,
                                                                  const Zel_Vector3D& y_direction) {
  // Both vectors are made unit length first, so the tolerance applies to the cosine of their
  // angle, whatever lengths the caller passes.
  if (!profile || std::abs(Normalized(axis).Dot(Normalized(x_direction))) > kParameterTolerance) return nullptr;
  Zel_SmartPtr<Zel_RevolutionSurface> surface = MakeObject<Zel_RevolutionSurface>();
  surface->Place(profile, origin, Normalized(axis), Normalized(x_direction), Normalized(y_direction));
  return surface;
}

void Zel_RevolutionSurface::Place(const Zel_SmartPtr<Zel_Curve>& profile, const Zel_Point3D& origin,
                                  const Zel_Vector3D& axis, const Zel_Vector3D& x_direction,
                                  const Zel_Vector3D& y_direction) {
  profile_ = profile;
  origin_ = origin;
  axis_ = axis;
  x_direction_ = x_direction;
  y_direction_ = y_direction;
}

const Zel_Vector3D& Zel_RevolutionSurface::GetYDirection() const {
  // Derived on first use from the axis and X of that moment, then kept. The first call therefore
  // writes to the object although the method is const, and concurrent first calls need a lock
  // outside.
  if (y_direction_ == Zel_Vector3D()) y_direction_ = axis_.Cross(x_direction_);
  return y_direction_;
}

// The unit axis, pointing so that it makes a right-handed frame with X and Y.
Zel_Vector3D Zel_RevolutionSurface::TurningAxis() const {
  const Zel_Vector3D axis = Normalized(axis_);
  // With the axis (0, 0, 1) and X (1, 0, 0) the cross product is (0, 1, 0). A Y of (0, 1, 0) keeps
  // the axis; a Y of (0, -1, 0) flips it, and growing u then turns the other way.
  return axis.Cross(Normalized(x_direction_)).IsEqual(Normalized(GetYDirection()), kSameDirection) ? axis : -axis;
}

Zel_Point3D Zel_RevolutionSurface::FootOnAxis(const Zel_Point3D& point) const {
  // Shifts the point so that the axis runs through zero, projects it, and shifts back. With the
  // origin (0, 0, 5) and the axis (0, 0, 1), the point (3, 4, 7) has its foot at (0, 0, 7).
  return origin_ + ProjectPointOnLine(point - origin_, {}, axis_);
}

Zel_Result<Zel_SmartPtr<Zel_Ellipse>> Zel_RevolutionSurface::GetParallel(const Zel_Curve& profile,
                                                                         ParameterRange angles, double v) const {
  const Zel_Result<Zel_Point3D> point = profile.EvalPoint(v);
  const Zel_Point3D centre = FootOnAxis(point.value);
  const Zel_Vector3D radius = point.value - centre;
  // The vector from the axis to the profile point is the circle's X direction, so angle 0 lies on
  // the profile, as u = 0 does in EvalPoint.
  Zel_SmartPtr<Zel_Ellipse> circle = Zel_Ellipse::CreateCircle(centre, TurningAxis(), radius, radius.Length());
  circle->SetTrimParameters(angles.start, angles.end);
  // The circle is made even when the evaluation failed, so callers must look at the status before
  // they use it.
  return {circle, point.status};
}

std::optional<std::vector<Zel_SmartPtr<Zel_Ellipse>>> Zel_RevolutionSurface::GetParallels(
    const Zel_Curve& profile, ParameterRange angles, std::span<const double> parameters) const {
  std::vector<Zel_SmartPtr<Zel_Ellipse>> parallels;
  for (const double v : parameters) {
    const Zel_Result<Zel_SmartPtr<Zel_Ellipse>> parallel = GetParallel(profile, angles, v);
    // Skipping a failed one would shift the later circles against their parameters.
    if (!parallel) return std::nullopt;
    parallels.push_back(parallel.value);
  }
  return parallels;
}

double Zel_RevolutionSurface::GetVUnit() const { return ParameterUnit(*profile_); }

void Zel_RevolutionSurface::NormalizeParametrization() {
  // The unit of v is measured on the profile, so this has to happen before the profile is
  // normalized. The factor for u is 1 because angles do not depend on lengths.
  ScaleStoredBox(1, GetVUnit());
  for (Zel_Vector3D* direction : {&axis_, &x_direction_, &y_direction_}) direction->Normalize();
  profile_->Normalize();
}

int Zel_RevolutionSurface::GetStreamSize() const {
  return Zel_Surface::GetStreamSize() + 108 + EstimatedSize(profile_);
}

int Zel_RevolutionSurface::Transform(const Zel_AxisSystem& placement) {
  profile_->Transform(placement);
  // Derived after a mirroring, Y would make the surface turn the other way.
  y_direction_ = placement.TransformVector(GetYDirection());
  // The axis and X follow Y, because GetYDirection derives a missing Y from their old values.
  axis_ = placement.TransformVector(axis_);
  x_direction_ = placement.TransformVector(x_direction_);
  origin_ = placement.TransformPoint(origin_);
  nurbs_form_.Reset();
  return GeometryStatus::kOk;
}

int Zel_RevolutionSurface::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  stream.Transfer(origin_);
  stream.Transfer(axis_);
  stream.Transfer(x_direction_);
  // Sent as it is stored, so a Y that was not derived yet goes out as zero.
  stream.Transfer(y_direction_);
  return SerializeCurve(stream, profile_);
}

void Zel_RevolutionSurface::SetDomain(const ParameterBox& box) {
  Zel_Surface::SetDomain(box);
  // The range of v is the trim of the profile, and GetNaturalDomain reads it back from there, so
  // the two must change together.
  profile_->SetTrimParameters(box.v.start, box.v.end);
}

Zel_Result<Zel_Point3D> Zel_RevolutionSurface::EvalPoint(double u, double v) const {
  const Zel_Result<Zel_Point3D> point = profile_->EvalPoint(v);
  if (!point) return point;
  const Zel_Point3D centre = FootOnAxis(point.value);
  Zel_Vector3D radius = point.value - centre;
  // With the axis (0, 0, 1) and a right-handed frame, the profile point (2, 0, 3) has the radius
  // (2, 0, 0); a quarter turn makes it (0, 2, 0), and the result is (0, 2, 3).
  radius.Rotate(TurningAxis(), u);
  return {centre + radius};
}

// Interpolates a grid of points on parallels. The widest parallel decides how finely all of them are sampled.
Zel_SmartPtr<Zel_NurbsSurface> Zel_RevolutionSurface::BuildNurbsSurface(const ParameterBox& box) const {
  // Trimmed before its NURBS form is fetched, so that the form covers just the v range of the box.
  profile_->SetTrimParameters(box.v.start, box.v.end);
  const Zel_SmartPtr<Zel_NurbsCurve> profile = profile_->GetNurbsCurve();
  // This plan is used twice: its parameters say where the parallels are taken, and later it gives
  // the surface its degree and knots along v.
  const InterpolationPlan along_profile = PlanCurveRefit(*profile);
  const auto parallels = GetParallels(*profile, box.u, along_profile.parameters);
  if (!parallels) return nullptr;

  const auto radius_of = [](const Zel_SmartPtr<Zel_Ellipse>& circle) { return circle->GetXRadius(); };
  // There has to be at least one parallel, since the result of max_element is dereferenced at
  // once.
  const Zel_Ellipse& widest = **std::ranges::max_element(*parallels, {}, radius_of);
  const InterpolationPlan around_axis = widest.GetArcSampling(widest.GetTrimRange()).plan;

  PointGrid samples;
  for (const double angle : around_axis.parameters) {
    // Each row is one angle across all parallels. That gives samples[i][j] with i around the axis
    // and j along the profile, the order in which the two plans are passed below.
    std::vector<Zel_Point3D>& meridian = samples.emplace_back();
    for (const Zel_SmartPtr<Zel_Ellipse>& parallel : *parallels) meridian.push_back(parallel->EvalPoint(angle).value);
  }
  return InterpolateNurbsSurface(around_axis, along_profile, std::move(samples), ClassId::kRevolutionSurface);
}

}  // namespace ostrel
