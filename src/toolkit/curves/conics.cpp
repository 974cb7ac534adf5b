// Ellipses, hyperbolas and parabolas.
#include "toolkit/curves/conics.h"

#include <algorithm>
#include <cmath>

#include "toolkit/curves/refit.h"
#include "toolkit/mirroring.h"
#include "util/zel_axis_system.h"
#include "util/zel_stream.h"

namespace ostrel {
namespace {

// A point this close to the tangent at a vertex of an ellipse has the angle of that vertex.
constexpr double kVertexTolerance = 1e-6;

}  // namespace

// Y is not stored but computed as Z x X, so it has unit length only when the normal given here is
// perpendicular to the X direction.
Zel_Conic::Zel_Conic(const Zel_Point3D& origin, const Zel_Vector3D& normal, const Zel_Vector3D& x_direction)
    : origin_(origin), x_direction_(Normalized(x_direction)), z_direction_(Normalized(normal)) {}

int Zel_Conic::Transform(const Zel_AxisSystem& placement) {
  origin_ = placement.TransformPoint(origin_);
  // Normalising keeps any scale out of the directions; the derived classes multiply their own
  // lengths by it instead.
  x_direction_ = Normalized(placement.TransformVector(x_direction_));
  z_direction_ = Normalized(placement.TransformVector(z_direction_));
  // Y = Z x X would point the wrong way after a mirror, and each parameter would go to the point of another.
  if (TurnsInsideOut(placement)) z_direction_ = -z_direction_;
  return Zel_Curve::Transform(placement);
}

int Zel_Conic::Serialize(Zel_Stream& stream) {
  Zel_Curve::Serialize(stream);
  stream.Transfer(origin_);
  stream.Transfer(x_direction_);
  stream.Transfer(z_direction_);
  return stream.Status();
}

void Zel_Conic::Reverse() {
  // Turning Z also turns Y, so the point at t moves to -t, hence the sum of 0: a trim from 1 to 3
  // becomes -3 to -1.
  z_direction_ = -z_direction_;
  ReverseTrim(0);
  ReverseCaches(0);
}

Zel_Conic::ArcSampling Zel_Conic::GetArcSampling(ParameterRange arc, std::optional<int> segments) const {
  int count = segments ? *segments : st_arc_span_count(Size(), arc.start, arc.end);
  // This also doubles a number passed in: 4 segments for a parabola give 8.
  if (GetType() != ZEL_TYPE_ELLIPSE) count *= 2;
  return {count, st_arc_interpolation_setup(count, arc.start, arc.end)};
}

std::vector<Zel_Point3D> Zel_Conic::SamplePoints(std::span<const double> parameters) const {
  return *EvaluateCurvePoints(*this, parameters);  // a conic has a point at every parameter
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_Conic::BuildNurbsCurve() const {
  const ParameterRange range = GetTrimRange();
  // std::minmax returns references, here into the local `range`; given temporaries, low and high
  // would dangle.
  const auto [low, high] = std::minmax(range.start, range.end);
  const InterpolationPlan plan = GetArcSampling({low, high}).plan;
  Zel_SmartPtr<Zel_NurbsCurve> form = InterpolateNurbsCurve(plan, SamplePoints(plan.parameters));
  if (form) form->StandFor(*this);
  return form;
}

int Zel_Ellipse::Transform(const Zel_AxisSystem& placement) {
  // Angles do not change with size, so the trim parameters stay as they are.
  x_radius_ *= placement.GetScale();
  y_radius_ *= placement.GetScale();
  return Zel_Conic::Transform(placement);
}

int Zel_Ellipse::Serialize(Zel_Stream& stream) {
  Zel_Conic::Serialize(stream);
  stream.Transfer(x_radius_);
  stream.Transfer(y_radius_);
  return stream.Status();
}

// Each coordinate is extreme at two opposite angles. Where the ellipse's axes are those of space, these are its
// vertices.
Zel_Result<Zel_BoundingBox> Zel_Ellipse::GetBoundingBox() const {
  Zel_BoundingBox box;
  // The ends count because an arc may stop short of an extreme.
  box.Include(TrimStartPoint());
  box.Include(TrimEndPoint());

  const ParameterRange range = GetTrimRange();
  const auto [low, high] = std::minmax(range.start, range.end);
  for (int axis = 0; axis < 3; ++axis) {
    // The angle where this coordinate's derivative is zero. For an axis square to the plane both
    // arguments are 0, and any angle serves.
    const double extreme = std::atan2(y_radius_ * YDirection()[axis], x_radius_ * x_direction_[axis]);
    // The first extreme at or after low. With an extreme at 0 and an arc from pi/2 to 7pi/4,
    // ceil(-(-0.5)) gives pi, which is included, while the next, 2pi, lies past the end.
    const double first = extreme + kPi * std::ceil((low - extreme) / kPi);
    for (const double angle : {first, first + kPi}) {
      if (angle <= high) box.Include(EvalPoint(angle).value);
    }
  }
  return {box};
}

Zel_Result<double> Zel_Ellipse::GetParameter(const Zel_Point3D& point) const {
  const Zel_Vector3D from_centre = point - origin_;
  const Zel_Vector3D across = x_direction_.Cross(from_centre);
  const double x = x_direction_.Dot(from_centre);
  // The length is the distance from the X axis, and the sign is positive on the side of +Y.
  const double y = across.Dot(z_direction_) > 0 ? across.Length() : -across.Length();

  // The distance is measured from the tangent, so with a radius of 1, angles up to about 0.0014 on
  // either side of the vertex become exactly 0.
  if (std::abs(x_radius_ - x) < kVertexTolerance) return {0};
  if (std::abs(x_radius_ + x) < kVertexTolerance) return {kPi};
  if (std::abs(y_radius_ - y) < kVertexTolerance) return {kPi / 2};
  if (std::abs(y_radius_ + y) < kVertexTolerance) return {3 * kPi / 2};
  // Dividing x and y by their radii gives the parameter, not the geometric angle; here both are
  // multiplied through instead. With radii 2 and 1, the point (1.414, 0.707) gives atan2(1.414,
  // 1.414) = pi/4.
  const double angle = std::atan2(y * x_radius_, x * y_radius_);
  return {angle > 0 ? angle : angle + kTwoPi};
}

Zel_Result<Zel_Point3D> Zel_Ellipse::EvalPoint(double t) const {
  return {InPlane(x_radius_ * std::cos(t), y_radius_ * std::sin(t))};
}

void Zel_Ellipse::Reverse() {
  z_direction_ = -z_direction_;
  // With Z and X both turned, Y stays and t goes to pi - t. With Z alone turned, t goes to 2pi -
  // t, which keeps the start point of a full ellipse in place.
  if (IsTrimmed()) x_direction_ = -x_direction_;
  const double sum = IsTrimmed() ? kPi : kTwoPi;
  ReverseTrim(sum);
  ReverseCaches(sum);
}

int Zel_Hyperbola::Transform(const Zel_AxisSystem& placement) {
  x_semi_axis_ *= placement.GetScale();
  y_semi_axis_ *= placement.GetScale();
  ScaleTrimParameters(placement.GetScale());
  return Zel_Conic::Transform(placement);
}

int Zel_Hyperbola::Serialize(Zel_Stream& stream) {
  Zel_Conic::Serialize(stream);
  stream.Transfer(x_semi_axis_);
  stream.Transfer(y_semi_axis_);
  return stream.Status();
}

Zel_Result<Zel_Point3D> Zel_Hyperbola::EvalPoint(double t) const {
  // Solves x²/a² - y²/b² = 1 for positive x. With semi-axes 3 and 4, t = 3 gives 3 * hypot(1,
  // 0.75) = 3.75.
  return {InPlane(x_semi_axis_ * std::hypot(1.0, t / y_semi_axis_), t)};
}

double Zel_Hyperbola::Size() const { return std::max(x_semi_axis_, y_semi_axis_); }

int Zel_Parabola::Transform(const Zel_AxisSystem& placement) {
  focal_length_ *= placement.GetScale();
  ScaleTrimParameters(placement.GetScale());
  return Zel_Conic::Transform(placement);
}

int Zel_Parabola::Serialize(Zel_Stream& stream) {
  Zel_Conic::Serialize(stream);
  stream.Transfer(focal_length_);
  return stream.Status();
}

Zel_Result<Zel_Point3D> Zel_Parabola::EvalPoint(double t) const {
  // The test for 0 avoids 0/0 when the focal length is 0 too. With focal length 1, t = 3 gives x =
  // 9/5 = 1.8 and y = sqrt(7.2), about 2.68, with the sign of t.
  const double x = t == 0 ? 0 : t * t / std::hypot(4 * focal_length_, t);
  return {InPlane(x, std::copysign(std::sqrt(4 * focal_length_ * x), t))};
}

void Zel_Conic::ScaleTrimParameters(double scale) {
  // A trim still held as points needs nothing here, because Zel_Curve::Transform moves the points
  // themselves.
  if (trim_.mode == TrimMode::Parameters) trim_.range = {trim_.range.start * scale, trim_.range.end * scale};
}

}  // namespace ostrel
