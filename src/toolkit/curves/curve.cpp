// What all curves share: the trim, the caches, tessellation and the stored form.
#include "toolkit/curves/curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/curves/polyline.h"
#include "toolkit/stream_arrays.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Keeps a curve's trim and its two cached forms, a NURBS curve and a polyline, in step. Queries
// build a form when it is first needed, from the range that GetTrimRange reports; a new trim or a
// transform drops both forms, while a reversal turns them in place. Trim points become parameters
// the first time a range is asked for, if the class can find them. All this state is mutable, so
// const queries write to it.
constexpr std::size_t kMaxTessellationPoints = 5000;
constexpr double kShortestSegment = 1e-3;  // of the parameter range

bool IsSameParameter(double a, double b) { return std::abs(a - b) < kParameterTolerance; }

}  // namespace

void Zel_BoundingBox::Include(const Zel_Point3D& point) {
  // A new box is inside out, so the first point sets both corners.
  for (int axis = 0; axis < 3; ++axis) {
    min[axis] = std::min(min[axis], point[axis]);
    max[axis] = std::max(max[axis], point[axis]);
  }
}

Zel_Curve::Zel_Curve(const Zel_Curve& other) : Identified(other), trim_(other.trim_), dimension_(other.dimension_) {
  // The copies are deep because ReverseCaches changes the forms in place; a shared form would turn
  // under the other curve.
  if (other.nurbs_form_) nurbs_form_ = Zel_NurbsCurve::Duplicate(*other.nurbs_form_);
  if (other.polyline_) polyline_ = Zel_Polyline::Duplicate(*other.polyline_);
}

int Zel_Curve::GetStreamSize() const {
  return Zel_Entity::GetStreamSize() + 84 + EstimatedSize(nurbs_form_) + EstimatedSize(polyline_);
}

int Zel_Curve::Transform(const Zel_AxisSystem& placement) {
  if (IsTrimmed()) {
    trim_.start_point = placement.TransformPoint(trim_.start_point);
    trim_.end_point = placement.TransformPoint(trim_.end_point);
  }
  ReleaseCaches();
  return GeometryStatus::kOk;
}

int Zel_Curve::Serialize(Zel_Stream& stream) {
  Zel_Entity::Serialize(stream);
  auto mode = static_cast<std::uint8_t>(trim_.mode);
  stream.Transfer(dimension_);
  stream.Transfer(mode);
  // The raw byte is checked before it is cast and stored: 3 fails the stream and leaves the trim
  // untouched.
  if (mode > static_cast<std::uint8_t>(TrimMode::Points)) stream.Fail();
  if (stream.failed()) return stream.Status();

  if (stream.IsReading()) {
    trim_ = {.mode = static_cast<TrimMode>(mode)};
    ReleaseCaches();
  }
  if (IsTrimmed()) {
    TransferRange(stream, trim_.range);
    stream.Transfer(trim_.start_point);
    stream.Transfer(trim_.end_point);
  }
  return stream.Status();
}

Zel_Result<Zel_BoundingBox> Zel_Curve::GetBoundingBox() const {
  if (!nurbs_form_) nurbs_form_ = BuildNurbsCurve();
  // A missing form is an error status here, whereas GetNurbsCurve throws.
  if (!nurbs_form_) return Zel_Result<Zel_BoundingBox>::Failure(GeometryStatus::kNoNurbsForm);
  return {BoxAround(nurbs_form_->GetPoints())};
}

Zel_BoundingBox Zel_Curve::BoxAround(std::span<const Zel_Point3D> points) const {
  Zel_BoundingBox box;
  for (const Zel_Point3D& point : points) box.Include(point);
  if (dimension_ <= kInParameterPlane) box.min.z = box.max.z = 0;
  return box;
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_Curve::GetNurbsCurve() const {
  if (!nurbs_form_) nurbs_form_ = BuildNurbsCurve();
  // Done on every call, since the attributes may have changed after the form was cached.
  nurbs_form_->SetInfo(GetInfo() ? GetInfo()->Clone() : nullptr);
  return nurbs_form_;
}

Zel_Result<double> Zel_Curve::GetParameter(const Zel_Point3D&) const {
  return Zel_Result<double>::Failure(GeometryStatus::kNotSupported);
}

int Zel_Curve::SetTrimParameters(double start, double end) {
  if (IsSameParameter(start, end)) return GeometryStatus::kDegenerate;
  const ParameterRange domain = GetDomain();
  const ParameterRange range{IsSameParameter(start, domain.start) ? domain.start : start,
                             IsSameParameter(end, domain.end) ? domain.end : end};

  // A line is left out because its domain itself depends on the trim. Without a trim the caches
  // already cover the whole domain and can stay.
  if (range.start <= domain.start && range.end >= domain.end && GetType() != ZEL_TYPE_LINE) {
    if (IsTrimmed()) ReleaseCaches();
    trim_ = {};
    return GeometryStatus::kOk;
  }

  const Zel_Result<Zel_Point3D> start_point = EvalPoint(start);
  const Zel_Result<Zel_Point3D> end_point = EvalPoint(end);
  if (start_point && end_point) {
    trim_.start_point = start_point.value;
    trim_.end_point = end_point.value;
  }
  trim_.mode = TrimMode::Parameters;
  trim_.range = range;
  ReleaseCaches();
  return GeometryStatus::kOk;
}

void Zel_Curve::SetTrimPoints(const Zel_Point3D& start, const Zel_Point3D& end) {
  if (start == end && GetType() == ZEL_TYPE_ELLIPSE) return;
  // An edge gives its curve the same points whenever it is asked for it.
  if (IsTrimmed() && start.IsEqual(trim_.start_point, 0) && end.IsEqual(trim_.end_point, 0)) return;
  trim_.start_point = start;
  trim_.end_point = end;
  // Existing parameters stay in force, and ConvertTrimPoints will not work them out again from the
  // new points.
  if (!IsTrimmed()) trim_.mode = TrimMode::Points;
  ReleaseCaches();
}

void Zel_Curve::ConvertTrimPoints() const {
  if (trim_.mode != TrimMode::Points) return;
  const Zel_Result<double> start = GetParameter(trim_.start_point);
  const Zel_Result<double> end = GetParameter(trim_.end_point);
  // The mode stays Points, so GetTrimRange falls back to the domain and the next query tries
  // again.
  if (!start || !end) return;
  trim_.mode = TrimMode::Parameters;
  trim_.range = {start.value, end.value};
  // The arc passes through angle 0, and the range must still ascend: 3pi/2 to pi/2 becomes -pi/2
  // to pi/2.
  if (start.value > end.value && GetType() == ZEL_TYPE_ELLIPSE) trim_.range.start -= kTwoPi;
}

ParameterRange Zel_Curve::GetTrimRange() const {
  ConvertTrimPoints();
  return trim_.mode == TrimMode::Parameters ? trim_.range : GetDomain();
}

Zel_Point3D Zel_Curve::TrimStartPoint() const {
  return IsTrimmed() ? trim_.start_point : EvalPoint(GetDomain().start).value;
}

Zel_Point3D Zel_Curve::TrimEndPoint() const { return IsTrimmed() ? trim_.end_point : EvalPoint(GetDomain().end).value; }

void Zel_Curve::ReverseTrim(double sum) {
  std::swap(trim_.start_point, trim_.end_point);
  // The ends change places so that an ascending range stays ascending: with a sum of pi, 0 to pi/2
  // becomes pi/2 to pi.
  if (trim_.mode == TrimMode::Parameters) trim_.range = {sum - trim_.range.end, sum - trim_.range.start};
}

void Zel_Curve::ReverseCaches(double sum) {
  // Both forms are shared with earlier callers, who see them turn as well.
  if (polyline_) polyline_->Reverse();
  if (!nurbs_form_) return;
  // The form turns within its own range, which the curve's new parameters need not cover.
  const ParameterRange range = nurbs_form_->GetDomain();
  nurbs_form_->Reverse();
  // A form over 0 to 2pi with a sum of 2pi already fits; one over 1 to 3 with a sum of 0 moves to
  // -3 to -1.
  if (range.start + range.end != sum) nurbs_form_->Reparameterize(sum - range.end, sum - range.start);
}

void Zel_Curve::ReleaseCaches() const {
  nurbs_form_.Reset();
  polyline_.Reset();
}

bool Zel_Curve::IsChordWithin(const Zel_Point3D& start, const Zel_Point3D& middle, const Zel_Point3D& end,
                              double tolerance) {
  return Distance(Lerp(start, end, 0.5), middle) <= tolerance;
}

Zel_SmartPtr<Zel_Polyline> Zel_Curve::Tessellate(double tolerance) const {
  if (polyline_) return polyline_;

  struct Sample {
    Zel_Point3D point;
    double t;
  };
  const ParameterRange range = GetTrimRange();
  const double shortest = kShortestSegment * std::abs(range.Length());
  Zel_Array<Zel_Point3D> points{TrimStartPoint()};
  double reached = range.start;
  // Works as a stack of segment ends still to be reached. Halving puts a nearer end on top, so
  // points are finished in order from start to end.
  std::vector<Sample> ahead{{TrimEndPoint(), range.end}};  // the nearest is the last

  while (!ahead.empty()) {
    const Sample next = ahead.back();
    const double half_way = (reached + next.t) / 2;
    const Zel_Result<Zel_Point3D> middle = EvalPoint(half_way);
    // If the middle cannot be evaluated, the chord is accepted as it is. Accepting moves a sample
    // from one list to the other and only halving adds one, so the polyline never exceeds 5000
    // points.
    const bool may_halve =
        middle && std::abs(next.t - reached) > shortest && points.size() + ahead.size() < kMaxTessellationPoints;
    if (may_halve && !IsChordWithin(points.back(), middle.value, next.point, tolerance)) {
      ahead.push_back({middle.value, half_way});
    } else {
      points.push_back(next.point);
      reached = next.t;
      ahead.pop_back();
    }
  }
  return polyline_ = Zel_Polyline::Create(std::move(points));
}

}  // namespace ostrel
