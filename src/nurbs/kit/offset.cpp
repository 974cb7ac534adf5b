// The offset of a B-spline is no B-spline: it is followed span by span with cubic pieces.
#include "nurbs/kit/offset.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "nurbs/cubic_fit.h"
#include "nurbs/my_nurbs/vectors.h"

namespace ostrel {
namespace {

// The arc round a corner needs parameters of its own, and takes this share of those of the next span.
constexpr double kCornerShare = 1e-3;
// A derivative this much smaller than its span is rounding.
constexpr double kVanishing = 1e-9;

// One Bezier segment, moved to the origin and onto the parameters 0 to 1, where its derivatives are most precise.
class Span {
 public:
  explicit Span(const KitBSplineCurve& segment) : origin_(segment.EndPoint(KitCurveEnd::Start)), local_(segment) {
    local_.Transform({{{1, 0, 0, -origin_.x}, {0, 1, 0, -origin_.y}, {0, 0, 1, -origin_.z}, {0, 0, 0, 1}}});
    local_.Reparametrize({0.0, 1.0});
    for (const MyNurbsPoint& point : local_.Record().points)
      size_ = std::max(size_, Distance({}, my_N_to_cartesian(point)));
  }

  double Size() const { return size_; }
  Zel_Point3D PointAt(double t) const { return origin_ + local_.PointAt(t); }

  // The unit vector along axis x tangent. At an end whose control points coincide, the first derivative that does not
  // vanish gives the tangent.
  std::optional<Zel_Vector3D> NormalAt(double t, const Zel_Vector3D& axis) const {
    const int highest = t == 0.0 || t == 1.0 ? bspline::kMaxDerivative : 1;
    const auto jet = local_.Evaluate(t, highest);
    for (int order = 1; jet && order <= highest; ++order) {
      const Zel_Vector3D& derivative = (*jet)[order];
      if (order < highest && derivative.Length() <= kVanishing * size_) continue;
      const Zel_Vector3D normal = axis.Cross(derivative);
      if (!(normal.Length() > kVanishing * derivative.Length())) break;
      return normal / (t == 1.0 && order % 2 == 0 ? -normal.Length() : normal.Length());
    }
    return std::nullopt;
  }

 private:
  Zel_Point3D origin_;
  KitBSplineCurve local_;
  double size_ = 0.0;
};

class OffsetChain {
 public:
  OffsetChain(const Zel_Vector3D& axis, double distance, double start, const bspline::CubicFitLimits& limits)
      : axis_(axis), distance_(distance), reached_(start), limits_(limits) {}

  // Follows a span, from the parameter reached so far to `end`.
  bool Add(const Span& span, double end) {
    const auto normal = span.NormalAt(0.0, axis_);
    if (!normal) return false;
    if (last_normal_ && Distance(*last_normal_, *normal) * std::abs(distance_) > 0.5 * limits_.tolerance &&
        !AddCorner(span.PointAt(0.0), *last_normal_, *normal, std::lerp(reached_, end, kCornerShare))) {
      return false;
    }
    last_normal_ = span.NormalAt(1.0, axis_);
    return Follow(end, [&](double t) -> std::optional<Zel_Point3D> {
      const auto side = span.NormalAt(t, axis_);
      if (!side) return std::nullopt;
      return span.PointAt(t) + *side * distance_;
    });
  }

  KitResult<KitBSplineCurve> ToCurve(double end) const {
    if (pieces_.empty()) return KitStatus::Failure;
    bspline::CurveData data{
        .degree = 3, .knots = {{pieces_.front().start}, {4}}, .points = {pieces_.front().points[0]}};
    for (const bspline::CubicPiece& piece : pieces_) {
      data.points.insert(data.points.end(), piece.points.begin() + 1, piece.points.end());
      data.knots.values.push_back(piece.end);
      data.knots.multiplicities.push_back(3);
    }
    data.knots.values.back() = end;
    ++data.knots.multiplicities.back();
    return KitCreateBsplineCurve(data);
  }

 private:
  bool AddCorner(const Zel_Point3D& corner, const Zel_Vector3D& from, const Zel_Vector3D& to, double end) {
    const double turn = std::atan2(from.Cross(to).Dot(axis_), from.Dot(to));
    return Follow(end, [&](double t) {
      Zel_Vector3D side = from;
      side.Rotate(axis_, t * turn);
      return corner + side * distance_;
    });
  }

  // Fits a curve over 0 to 1, and gives its pieces the parameters up to `end`.
  bool Follow(double end, const bspline::CurveFunction& curve) {
    const std::size_t first = pieces_.size();
    if (!bspline::FitCubics(curve, 0.0, 1.0, limits_, pieces_)) return false;
    for (std::size_t i = first; i < pieces_.size(); ++i) {
      pieces_[i].start = std::lerp(reached_, end, pieces_[i].start);
      pieces_[i].end = std::lerp(reached_, end, pieces_[i].end);
    }
    reached_ = end;
    return true;
  }

  Zel_Vector3D axis_;
  double distance_;
  double reached_;
  bspline::CubicFitLimits limits_;
  std::optional<Zel_Vector3D> last_normal_;
  std::vector<bspline::CubicPiece> pieces_;
};

}  // namespace

KitResult<KitBSplineCurve> KitOffsetCurve(const NurbsKitContext& context, const KitBSplineCurve& curve,
                                          double tolerance, const Zel_Vector3D& reference, double distance) {
  const auto axis = my_N_normalize(reference);
  if (!axis || !IsFinite(*axis) || !std::isfinite(distance) || !(tolerance > 0.0)) return KitStatus::BadArgument;
  const auto segments = curve.BezierSegments();
  if (!segments) return segments.Status();

  OffsetChain chain(*axis, distance, curve.Interval().start, {tolerance, context.cache_sizes.curve_pieces});
  for (const KitBSplineCurve& segment : *segments) {
    // A span that stands still has no side. Its parameters go to a neighbour.
    const Span span(segment);
    if (span.Size() > kPointTolerance && !chain.Add(span, segment.Interval().end)) return KitStatus::Failure;
  }
  return chain.ToCurve(curve.Interval().end);
}

}  // namespace ostrel
