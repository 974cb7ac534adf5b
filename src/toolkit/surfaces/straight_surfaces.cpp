// Extrusion and ruled surfaces.
#include "toolkit/surfaces/straight_surfaces.h"

#include <utility>

#include "toolkit/curves/line.h"
#include "toolkit/curves/refit.h"
#include "toolkit/stream_references.h"
#include "toolkit/surfaces/nurbs_surface.h"
#include "util/zel_axis_system.h"
#include "util/zel_stream.h"

namespace ostrel {
namespace {

// One of the two edges along u: a curve, and how far it is moved.
struct Side {
  // Only a reference, so the caller must keep the curve alive until Join returns.
  const Zel_NurbsCurve& curve;
  Zel_Vector3D shift;
};

// The surface of degree 1 in v between two curves of one degree and knot vector.
Zel_SmartPtr<Zel_NurbsSurface> Join(const Side& first, const Side& second, const ParameterBox& box, int origin_type) {
  // Degree, knots and the number of rows come from the first curve alone; the second must have as
  // many points, since the loop below reads both by the same index.
  bspline::SurfaceData data{.u_degree = first.curve.GetDegree(),
                            .v_degree = 1,
                            .u_knots = first.curve.GetKnots().Distinct(),
                            .v_knots = StraightKnots(box.v),
                            .u_count = first.curve.GetPoints().size(),
                            .v_count = 2};
  for (int i = 0; i < first.curve.GetNumPoints(); ++i) {
    // Alternating between the sides gives rows of two, as v_count says. For 3 points per curve the
    // arrays hold 6 items, and point 2 of the second curve lands at 2 * 2 + 1 = 5.
    for (const Side& side : {first, second}) {
      // Pushed for curves without weights too; when all of them are 1, Create makes a surface that
      // is not rational.
      data.weights.push_back(side.curve.GetWeight(i));
      data.points.push_back(side.curve.GetPoints()[static_cast<std::size_t>(i)] + side.shift);
    }
  }
  Zel_SmartPtr<Zel_NurbsSurface> surface = Zel_NurbsSurface::Create(std::move(data), origin_type);
  surface->SetDomain(box);
  return surface;
}

}  // namespace

Zel_ExtrusionSurface::Zel_ExtrusionSurface(const Zel_ExtrusionSurface& other)
    : Identified(other), direction_(other.direction_) {
  // A profile of its own, so that transforming or normalizing the copy leaves the original in
  // place.
  if (other.profile_) profile_ = CloneCurve(other.profile_);
  CopyDomain(other);
}

Zel_SmartPtr<Zel_ExtrusionSurface> Zel_ExtrusionSurface::Create(const Zel_SmartPtr<Zel_Curve>& profile,
                                                                const Zel_Vector3D& direction) {
  Zel_SmartPtr<Zel_ExtrusionSurface> surface = MakeObject<Zel_ExtrusionSurface>();
  surface->profile_ = profile;
  surface->direction_ = direction;
  return surface;
}

void Zel_ExtrusionSurface::NormalizeParametrization() {
  // Both factors are lengths that the next two steps change to 1, so the box is scaled first. With
  // a direction of length 4, v = 0.5 is an offset of 2 and has to become v = 2.
  ScaleStoredBox(ParameterUnit(*profile_), direction_.Length());
  direction_.Normalize();
  profile_->Normalize();
}

int Zel_ExtrusionSurface::Transform(const Zel_AxisSystem& placement) {
  // This moves the curve that was handed to Create, and whoever else holds it sees the move.
  profile_->Transform(placement);
  direction_ = placement.TransformVector(direction_);
  nurbs_form_.Reset();
  return GeometryStatus::kOk;
}

int Zel_ExtrusionSurface::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  stream.Transfer(direction_);
  return SerializeCurve(stream, profile_);
}

ParameterBox Zel_ExtrusionSurface::GetNaturalDomain() const {
  // The range of u always follows the profile; only v can be endless, until a box is set.
  return {profile_->GetDomain(), IsDomainSet() ? GetDomain().v : kEndlessRange};
}

Zel_Result<Zel_Point3D> Zel_ExtrusionSurface::EvalPoint(double u, double v) const {
  const Zel_Result<Zel_Point3D> point = profile_->EvalPoint(u);
  if (!point) return point;
  return {point.value + v * direction_};
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_ExtrusionSurface::BuildNurbsSurface(const ParameterBox& box) const {
  const Zel_SmartPtr<Zel_NurbsCurve> profile = profile_->GetNurbsCurve();
  // Both sides are the same curve, so they agree in degree and knots without further work. For v
  // from 0 to 2 and the direction (0, 0, 3), the shifts are (0, 0, 0) and (0, 0, 6).
  return Join({*profile, box.v.start * direction_}, {*profile, box.v.end * direction_}, box, kClassId);
}

Zel_RuledSurface::Zel_RuledSurface(const Zel_RuledSurface& other) : Identified(other) {
  if (other.first_) first_ = CloneCurve(other.first_);
  if (other.second_) second_ = CloneCurve(other.second_);
  CopyDomain(other);
}

Zel_SmartPtr<Zel_RuledSurface> Zel_RuledSurface::Create(const Zel_SmartPtr<Zel_Curve>& first,
                                                        const Zel_SmartPtr<Zel_Curve>& second) {
  // Both curves are needed, as the other methods use them without a test.
  if (!first || !second) return nullptr;
  Zel_SmartPtr<Zel_RuledSurface> surface = MakeObject<Zel_RuledSurface>();
  surface->first_ = first;
  surface->second_ = second;
  return surface;
}

int Zel_RuledSurface::GetStreamSize() const {
  return Zel_Surface::GetStreamSize() + first_->GetStreamSize() + second_->GetStreamSize() + 12;
}

int Zel_RuledSurface::Transform(const Zel_AxisSystem& placement) {
  first_->Transform(placement);
  second_->Transform(placement);
  nurbs_form_.Reset();
  return GeometryStatus::kOk;
}

int Zel_RuledSurface::Serialize(Zel_Stream& stream) {
  Zel_Surface::Serialize(stream);
  // The order of these two calls is the order in the stream, for reading and writing alike;
  // exchanging them would turn v round in stored surfaces.
  SerializeCurve(stream, first_);
  return SerializeCurve(stream, second_);
}

Zel_Result<Zel_Point3D> Zel_RuledSurface::EvalPoint(double u, double v) const {
  const Zel_Result<Zel_Point3D> start = first_->EvalPoint(u);
  const Zel_Result<Zel_Point3D> end = second_->EvalPoint(u);
  // When both evaluations fail, the result of the first curve is returned.
  if (!start || !end) return start ? end : start;
  // v = 0 lies on the first curve and v = 1 on the second: between (0, 0, 0) and (4, 0, 0), v =
  // 0.25 gives (1, 0, 0).
  return {Lerp(start.value, end.value, v)};
}

Zel_SmartPtr<Zel_NurbsSurface> Zel_RuledSurface::BuildNurbsSurface(const ParameterBox& box) const {
  // Copies: the cached forms belong to curves that others may hold, and must not move with this surface.
  Zel_SmartPtr<Zel_NurbsCurve> first = Zel_NurbsCurve::Duplicate(*first_->GetNurbsCurve());
  Zel_SmartPtr<Zel_NurbsCurve> second = Zel_NurbsCurve::Duplicate(*second_->GetNurbsCurve());
  // Gives both copies one degree and knot vector, which Join takes for granted.
  MakeNurbsCurvesCompatible(first, second);
  // The curves themselves are the edges, without a shift, so v runs from 0 to 1 whatever box.v
  // says.
  Zel_SmartPtr<Zel_NurbsSurface> surface = Join({*first, {}}, {*second, {}}, {box.u, {0, 1}}, kClassId);
  // From here on the surface holds the matched copies and not the curves it was given, so a later
  // Transform no longer moves those.
  first_ = first;
  second_ = second;
  return surface;
}

}  // namespace ostrel
