// Straight segments through a list of vertices.
#include "toolkit/curves/polyline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "toolkit/curves/nurbs_curve.h"
#include "toolkit/index_check.h"
#include "toolkit/stream_arrays.h"
#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// Treats a list of vertices as a curve whose whole parameters fall on the vertices, with linear
// interpolation between them. The domain thus follows from the number of points alone, and no
// knots are stored. BuildNurbsCurve keeps the same numbering, so trim parameters pass to the NURBS
// form unchanged. A trim by points instead replaces the two end positions, in evaluation and in
// the NURBS form alike.
constexpr IndexCheck kReadPoint{"util/zel_polyline", 113};
constexpr IndexCheck kWritePoint{"util/zel_polyline", 125};

}  // namespace

Zel_Polyline::Zel_Polyline(const Zel_Polyline& other) : Identified(other), points_(other.points_) {
  SetInfo(other.GetInfo());
}

Zel_SmartPtr<Zel_Polyline> Zel_Polyline::Create(Zel_Array<Zel_Point3D> points) {
  if (points.size() < 2) return nullptr;
  Zel_SmartPtr<Zel_Polyline> polyline = MakeObject<Zel_Polyline>();
  polyline->points_ = std::move(points);
  return polyline;
}

Zel_SmartPtr<Zel_Polyline> Zel_Polyline::Create(const Zel_Point3D& start, const Zel_Point3D& end) {
  return Create(Zel_Array<Zel_Point3D>{start, end});
}

const Zel_Point3D& Zel_Polyline::GetPoint(int index) const { return points_[kReadPoint(index, points_.size())]; }

Zel_Point3D& Zel_Polyline::GetPoint(int index) {
  ReleaseCaches();
  return points_[kWritePoint(index, points_.size())];
}

int Zel_Polyline::GetStreamSize() const { return Zel_Curve::GetStreamSize() + EstimatedSize(points_, 24) + 28; }

int Zel_Polyline::Transform(const Zel_AxisSystem& placement) {
  for (Zel_Point3D& point : points_) point = placement.TransformPoint(point);
  return Zel_Curve::Transform(placement);
}

int Zel_Polyline::Serialize(Zel_Stream& stream) {
  Zel_Curve::Serialize(stream);
  std::vector<Zel_Point3D> points = points_;
  TransferArray(stream, points);
  // Applies to writing as well: a polyline with fewer than two vertices fails the stream. The
  // vertices are replaced only if nothing has failed.
  if (points.size() < 2) stream.Fail();
  if (!stream.failed()) points_ = std::move(points);
  return stream.Status();
}

Zel_SmartPtr<Zel_Polyline> Zel_Polyline::GetPolyline(double) const {
  // The cache holds a duplicate, not this object, and later calls return that same duplicate until
  // the caches are released.
  if (!polyline_) polyline_ = Duplicate(*this);
  return polyline_;
}

Zel_Result<Zel_Point3D> Zel_Polyline::EvalPoint(double t) const {
  const double last = GetDomain().end;
  // Trim points have no parameters of their own here: they stand at the ends of the domain.
  const bool by_points = trim_.mode == TrimMode::Points;
  if (std::abs(t) < kParameterTolerance) return {by_points ? trim_.start_point : GetPoint(0)};
  if (std::abs(t - last) < kParameterTolerance) return {by_points ? trim_.end_point : GetPoint(GetNumPoints() - 1)};
  // Written as a negation so that NaN fails too.
  if (!(0 < t && t < last)) return Zel_Result<Zel_Point3D>::Failure(GeometryStatus::kOutsideDomain);

  // As t lies strictly inside the domain, the next vertex exists. For t = 2.25 the point is a
  // quarter of the way from vertex 2 to vertex 3.
  const auto segment = static_cast<std::size_t>(t);
  return {Lerp(points_[segment], points_[segment + 1], t - static_cast<double>(segment))};
}

Zel_SmartPtr<Zel_NurbsCurve> Zel_Polyline::BuildNurbsCurve() const {
  if (points_.empty()) return nullptr;
  bspline::DistinctKnots knots{std::vector<double>(points_.size()), std::vector<int>(points_.size(), 1)};
  std::iota(knots.values.begin(), knots.values.end(), 0.0);
  // Doubled end knots clamp the curve to its end vertices and bring the count to points + 2, as
  // degree 1 requires. Four vertices give 0, 0, 1, 2, 3, 3.
  knots.multiplicities.front() = knots.multiplicities.back() = 2;

  // Trim points stand in the places of the end vertices, as they do in EvalPoint.
  std::vector<Zel_Point3D> corners = points_;
  if (trim_.mode == TrimMode::Points) {
    corners.front() = trim_.start_point;
    corners.back() = trim_.end_point;
  }
  Zel_SmartPtr<Zel_NurbsCurve> whole =
      Zel_NurbsCurve::Create({.degree = 1, .knots = std::move(knots), .points = std::move(corners)});
  whole->StandFor(*this);
  if (trim_.mode != TrimMode::Parameters) return whole;
  // Knot k belongs to vertex k, so the trim fits as it is; asking the trimmed curve for its own
  // form then does the cutting.
  whole->SetTrimParameters(GetStartParameter(), GetEndParameter());
  return whole->GetNurbsCurve();
}

void Zel_Polyline::Reverse() {
  std::ranges::reverse(points_);
  // The domain starts at 0, so its end alone is the sum of old and new parameters: of four
  // vertices, the one at 1 moves to 2.
  ReverseTrim(GetDomain().end);
  ReverseCaches(GetDomain().end);
}

}  // namespace ostrel
