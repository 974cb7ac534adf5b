// The straight line.
#include "toolkit/curves/line.h"

#include <algorithm>
#include <array>

#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/polyline.h"
#include "util/zel_axis_system.h"
#include "util/zel_stream.h"

namespace ostrel {

// Answers the curve queries of a straight line in closed form from an origin and a direction that
// need not have unit length. Parameters therefore count multiples of the direction, and whatever
// changes its length or sign has to carry the trim along, as Normalize and Reverse do. The trim
// decides how the line ends: with one it has a bounding box and real end points, without one only
// placeholders or a failure.
Zel_Line::Zel_Line(const Zel_Line& other) : Identified(other), origin_(other.origin_), direction_(other.direction_) {
  SetInfo(other.GetInfo());
}

Zel_SmartPtr<Zel_Line> Zel_Line::Create(const Zel_Point3D& origin, const Zel_Vector3D& direction) {
  return MakeObject<Zel_Line>(origin, direction);
}

Zel_SmartPtr<Zel_Line> Zel_Line::Create(const Zel_Point3D& start, const Zel_Point3D& end) {
  // The direction is the whole way from start to end, so t = 0 gives start and t = 1 gives end.
  // From (1,0,0) to (4,0,0) the direction is (3,0,0), and t = 0.5 gives (2.5,0,0).
  Zel_SmartPtr<Zel_Line> segment = MakeObject<Zel_Line>(start, end - start);
  segment->SetTrimParameters(0, 1);
  return segment;
}

int Zel_Line::Transform(const Zel_AxisSystem& placement) {
  origin_ = placement.TransformPoint(origin_);
  direction_ = placement.TransformVector(direction_);
  return Zel_Curve::Transform(placement);
}

int Zel_Line::Serialize(Zel_Stream& stream) {
  Zel_Curve::Serialize(stream);
  stream.Transfer(origin_);
  stream.Transfer(direction_);
  return stream.Status();
}

Zel_Result<Zel_BoundingBox> Zel_Line::GetBoundingBox() const {
  if (!IsTrimmed()) return Zel_Result<Zel_BoundingBox>::Failure(GeometryStatus::kNoBoundingBox);
  return {BoxAround(std::array{trim_.start_point, trim_.end_point})};
}

ParameterRange Zel_Line::GetDomain() const {
  ConvertTrimPoints();
  return trim_.mode == TrimMode::Parameters ? trim_.range : ParameterRange{-kEndless, kEndless};
}

Zel_SmartPtr<Zel_Polyline> Zel_Line::GetPolyline(double) const {
  if (polyline_) return polyline_;
  const ParameterRange range = IsTrimmed() ? GetTrimRange() : ParameterRange{0, 1};
  return polyline_ = Zel_Polyline::Create(EvalPoint(range.start).value, EvalPoint(range.end).value);
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_Line::BuildNurbsCurve() const {
  const ParameterRange range = GetTrimRange();
  // Knots have to ascend, so a range that runs from high to low is swapped first.
  const auto [low, high] = std::minmax(range.start, range.end);
  // Not GetStartPoint and GetEndPoint: of an endless line those are no points of it.
  Zel_SmartPtr<Zel_NurbsCurve> form = Zel_NurbsCurve::Create(
      {.degree = 1, .knots = StraightKnots({low, high}), .points = {EvalPoint(low).value, EvalPoint(high).value}});
  form->StandFor(*this);
  return form;
}

Zel_Result<double> Zel_Line::GetParameter(const Zel_Point3D& point) const {
  const double squared_length = direction_.SquaredLength();
  if (squared_length == 0) return Zel_Result<double>::Failure(GeometryStatus::kDegenerate);
  // Dividing by the squared length allows for a direction that is not a unit vector. With origin
  // 0, direction (2,0,0) and point (6,5,0) this is 12 / 4 = 3; the distance of the point from the
  // line has no effect.
  return {direction_.Dot(point - origin_) / squared_length};
}

Zel_Point3D Zel_Line::GetStartPoint() const {
  return IsTrimmed() ? TrimStartPoint() : Zel_Point3D{-kEndless, -kEndless, -kEndless};
}

Zel_Point3D Zel_Line::GetEndPoint() const {
  return IsTrimmed() ? TrimEndPoint() : Zel_Point3D{kEndless, kEndless, kEndless};
}

void Zel_Line::Reverse() {
  direction_ = -direction_;
  // With the direction flipped, the point at t is found at -t, so the old and the new parameter
  // add up to 0.
  ReverseTrim(0);
  ReverseCaches(0);
}

void Zel_Line::Normalize() {
  const ParameterRange range = GetTrimRange();
  const double length = direction_.Length();
  // Range and length are read before the direction shrinks. Direction (3,0,0) trimmed to 0 to 1
  // becomes (1,0,0) trimmed to 0 to 3, the same stretch.
  if (direction_.Normalize()) SetTrimParameters(range.start * length, range.end * length);
}

Zel_Point3D ProjectPointOnLine(const Zel_Point3D& point, const Zel_Point3D& a, const Zel_Point3D& b) {
  const Zel_Vector3D direction = b - a;
  const double squared_length = direction.SquaredLength();
  if (squared_length == 0) return a;
  return a + direction * (direction.Dot(point - a) / squared_length);
}

double ParameterUnit(Zel_Curve& curve) {
  const Zel_Line* line = Zel_Line::DownCast(&curve);
  return line ? line->GetDirection().Length() : 1;
}

}  // namespace ostrel
