// The control polygons of curves, and the tests for coincidence and straightness.
#include "records/geometry/curves/control_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "nurbs/basis.h"
#include "records/geometry/curves/bspline_evaluation.h"

namespace ostrel {
namespace {

// The curve under all wrappers.
AnyCurve Unwrapped(AnyCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return curve;
  if (const auto* both = curve.Get<st_super_curve>()) {
    return Unwrapped(both->b_spline_curve ? both->b_spline_curve : both->exact_curve);
  }
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return Unwrapped(trimmed->basis_curve);
  if (const auto* replica = curve.Get<st_curve_replica>()) return Unwrapped(replica->parent_curve);
  if (const auto* offset = curve.Get<st_offset_curve>()) return Unwrapped(offset->basis_curve);
  return curve;
}

// The list of a polyline or a B-spline; empty for any other kind.
std::span<const Zel_Point3D> StoredPoints(AnyCurve curve) {
  if (const auto* polyline = curve.Get<st_polyline>()) return polyline->points;
  if (const auto* bspline = curve.Get<st_b_spline_curve>()) return bspline->control_points_list;
  return {};
}

bool AllCollinear(std::vector<Zel_Point3D> points, double tolerance) {
  // A repeated point would hide a corner.
  points.erase(std::unique(points.begin(), points.end(), st_points_coincide), points.end());
  for (std::size_t i = 2; i < points.size(); ++i) {
    if (!st_points_collinear(points[i - 2], points[i - 1], points[i], tolerance)) return false;
  }
  return true;
}

// A span of degree p turns back at most 2p - 2 times along a line; samples this close apart see each turn but the
// smallest, which the samples themselves then bound.
constexpr int kSlopeSamplesPerDegree = 8;
// Narrows the bracket of a turn to about a billionth of its span; near a turn the curve moves along the line only by
// the square of that.
constexpr int kTurnBisections = 26;

// The control point farthest from `from`.
const Zel_Point3D& FarthestPoint(std::span<const Zel_Point3D> points, const Zel_Point3D& from) {
  return *std::ranges::max_element(points, {}, [&](const Zel_Point3D& point) { return Distance(from, point); });
}

// The flat knots of a B-spline with knots, and the stretch of them that its points cover; empty when they do not fit
// its points. Where an end is not clamped, that stretch ends inside the knots.
struct Domain {
  std::vector<double> knots;
  double start = 0;
  double end = 0;
};

std::optional<Domain> DomainOf(const st_b_spline_curve& bspline) {
  std::optional<std::vector<double>> knots = st_bspline_flat_knots(bspline);
  if (!knots) return std::nullopt;
  const bspline::Knots view{*knots, bspline.degree};
  const double start = view.Start(), end = view.End();
  return Domain{std::move(*knots), start, end};
}

// Whether the curve leaves a gap at a knot that comes more often than the degree: there the last point of the one side
// and the first of the other are the curve's ends on either side.
bool BreaksApart(const st_b_spline_curve& bspline, const Domain& domain, double tolerance) {
  const std::size_t degree = static_cast<std::size_t>(bspline.degree);
  const auto& points = bspline.control_points_list;
  bool apart = false;
  bspline::ForEachBreakKnot({domain.knots, bspline.degree}, [&](std::size_t first, std::size_t end) {
    apart = apart || Distance(points[first - 1], points[end - degree - 1]) > tolerance;
  });
  return apart;
}

// The points of a curve farthest back and farthest forth along a direction, from its ends and its turns. It turns
// where its slope along the direction changes sign: the knot spans of its domain are sampled for that, and each turn
// is bisected.
class ExtremesAlong {
 public:
  ExtremesAlong(const st_b_spline_curve& bspline, const Domain& domain, const Zel_Vector3D& direction)
      : curve_(bspline), direction_(direction) {
    const int samples = kSlopeSamplesPerDegree * std::max(1, bspline.degree);
    const auto& knots = bspline.knots;
    for (std::size_t span = 0; curve_.CanEvaluate() && span + 1 < knots.size(); ++span) {
      const double from = std::max(knots[span], domain.start), to = std::min(knots[span + 1], domain.end);
      const double step = (to - from) / samples;
      if (!(step > 0)) continue;
      double low = from;
      std::optional<double> low_slope = Take(low);
      for (int sample = 1; sample <= samples; ++sample) {
        const double high = sample == samples ? to : from + sample * step;
        const std::optional<double> high_slope = Take(high);
        if (low_slope && high_slope && (*low_slope < 0) != (*high_slope < 0)) FindTurn(low, high, *low_slope < 0);
        low = high;
        low_slope = high_slope;
      }
    }
  }

  // Empty when the curve could not be evaluated anywhere.
  std::optional<std::pair<Zel_Point3D, Zel_Point3D>> BackAndForth() const {
    if (!back_) return std::nullopt;
    return std::pair{back_->point, forth_->point};
  }

 private:
  struct Extreme {
    double along;
    Zel_Point3D point;
  };

  // Evaluates the curve at t, keeps the point when it lies beyond those seen, and gives the slope there.
  std::optional<double> Take(double t) {
    const auto at = curve_.WithDerivative(t);
    if (!at) return std::nullopt;
    const double along = direction_.Dot(at->point);
    if (!back_ || along < back_->along) back_ = Extreme{along, at->point};
    if (!forth_ || along > forth_->along) forth_ = Extreme{along, at->point};
    return direction_.Dot(at->derivative);
  }

  void FindTurn(double low, double high, bool falling_at_low) {
    for (int step = 0; step < kTurnBisections; ++step) {
      const double middle = (low + high) / 2;
      const std::optional<double> slope = Take(middle);
      if (!slope) return;
      ((*slope < 0) == falling_at_low ? low : high) = middle;
    }
  }

  BsplineEvaluator curve_;
  Zel_Vector3D direction_;
  std::optional<Extreme> back_, forth_;
};

// A weight above this keeps the weighted sum of a span above kLeastWeightSum whatever the rounding: on the domain the
// sum is a mean of the weights of the span.
constexpr double kSafeWeight = 2 * kLeastWeightSum;
// Halving a piece of a polynomial brings its Bezier coefficients closer to it by a factor of about four. After this
// many halvings a piece is a trillionth of its span, and its coefficients lie within about the square of that of the
// sum: a piece that is still undecided then holds a point where the sum just touches the bound, and is taken as
// reaching it.
constexpr int kMostHalvings = 40;
// The pieces that one span may be split into before it is taken as reaching the bound. The sum of a span of degree p
// turns at most p - 1 times, and only pieces near a turn that comes close to the bound are split again.
constexpr int kMostPieces = 4096;

using Coefficients = bspline::BasisRow;

// The blossom of the weighted sum on the span that ends at flat knot `span` + 1, at the parameters `at`, one for each
// degree (de Boor's algorithm with a parameter of its own at each level).
double WeightBlossom(std::span<const double> knots, std::span<const double> weights, int degree, int span,
                     std::span<const double> at) {
  Coefficients sums{};
  for (int j = 0; j <= degree; ++j) sums[j] = weights[span - degree + j];
  for (int level = 1; level <= degree; ++level) {
    for (int j = degree; j >= level; --j) {
      const double left = knots[span - degree + j], right = knots[span + j + 1 - level];
      const double share = (at[level - 1] - left) / (right - left);
      sums[j] = (1 - share) * sums[j - 1] + share * sums[j];
    }
  }
  return sums[degree];
}

// The Bezier coefficients of the weighted sum over the non-empty span [knots[span], knots[span + 1]].
Coefficients BezierWeightSums(std::span<const double> knots, std::span<const double> weights, int degree, int span) {
  Coefficients coefficients{};
  std::array<double, bspline::kMaxDegree> at{};
  for (int j = 0; j <= degree; ++j) {
    std::fill_n(at.begin(), degree - j, knots[span]);
    std::fill_n(at.begin() + degree - j, j, knots[span + 1]);
    coefficients[j] = WeightBlossom(knots, weights, degree, span, std::span(at).first(degree));
  }
  return coefficients;
}

// Whether a polynomial, given by its Bezier coefficients, falls to kLeastWeightSum or below. Its coefficients bound it
// from below and its end coefficients are its values at the ends, so a piece is split in halves (de Casteljau) until
// each is decided.
bool BezierFallsToLeastSum(const Coefficients& whole, int degree) {
  struct Piece {
    Coefficients coefficients;
    int halvings;
  };
  std::vector<Piece> pieces{{whole, 0}};
  for (int count = 0; !pieces.empty(); ++count) {
    const Piece piece = pieces.back();
    pieces.pop_back();
    const auto used = std::span(piece.coefficients).first(static_cast<std::size_t>(degree) + 1);
    if (std::ranges::min(used) > kLeastWeightSum) continue;
    if (used.front() <= kLeastWeightSum || used.back() <= kLeastWeightSum) return true;
    if (piece.halvings == kMostHalvings || count == kMostPieces) return true;
    Piece left{{}, piece.halvings + 1}, right{piece.coefficients, piece.halvings + 1};
    for (int level = 0; level <= degree; ++level) {
      left.coefficients[level] = right.coefficients[0];
      for (int j = 0; j + level < degree; ++j) {
        right.coefficients[j] = (right.coefficients[j] + right.coefficients[j + 1]) / 2;
      }
    }
    pieces.push_back(left);
    pieces.push_back(right);
  }
  return false;
}

// Whether the weighted sum of the basis functions falls to kLeastWeightSum or below somewhere on the domain. A spline
// whose knots or weights do not fit its points is left to the checks of its counts.
bool WeightSumFallsToLeast(const st_b_spline_curve& spline) {
  const auto& weights = spline.weights_data;
  if (std::ranges::all_of(weights, [](double weight) { return weight > kSafeWeight; })) return false;
  const std::optional<Domain> domain = DomainOf(spline);
  const int degree = spline.degree;
  const int point_count = static_cast<int>(spline.control_points_list.size());
  if (!domain || std::ssize(weights) < point_count) return false;
  const auto small = [](double weight) { return weight <= kSafeWeight; };
  for (int span = degree; span < point_count; ++span) {
    const auto span_weights = std::span(weights).subspan(span - degree, degree + 1);
    if (!(domain->knots[span] < domain->knots[span + 1]) || std::ranges::none_of(span_weights, small)) continue;
    if (BezierFallsToLeastSum(BezierWeightSums(domain->knots, weights, degree, span), degree)) return true;
  }
  return false;
}

// Whether the knots leave the points no stretch to cover, as where they are all one: such a spline is not a curve, and
// a reader that takes it divides by the length of a span that has none. Knots that do not fit the points are left to
// the checks of their counts.
bool HasEmptyDomain(const st_b_spline_curve& spline) {
  const std::optional<Domain> domain = DomainOf(spline);
  return domain && !(domain->start < domain->end);
}

// Whether no point overflows where the evaluator multiplies it by its weight, before it adds them up.
bool WeightedPointsAreFinite(const st_b_spline_curve& spline) {
  const auto& points = spline.control_points_list;
  const auto& weights = spline.weights_data;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!IsFinite(i < weights.size() ? points[i] * weights[i] : points[i])) return false;
  }
  return true;
}

}  // namespace

bool st_points_equal(const Zel_Point3D& a, const Zel_Point3D& b, double tolerance, int dimension) {
  return a.IsEqual(dimension == 2 ? Zel_Point3D(b.x, b.y, a.z) : b, tolerance);
}

bool st_points_collinear(const Zel_Point3D& a, const Zel_Point3D& b, const Zel_Point3D& c, double tolerance) {
  if (st_points_coincide(a, b) || st_points_coincide(b, c)) return true;
  const double cosine = Normalized(b - a).Dot(Normalized(c - a));
  return std::abs(std::abs(cosine) - 1.0) < tolerance;
}

int st_curve_degree(AnyCurve curve) {
  curve = Unwrapped(curve);
  if (const auto* bspline = curve.Get<st_b_spline_curve>()) return bspline->degree;
  return curve.kind() == ZEL_TYPE_LINE || curve.kind() == ZEL_TYPE_POLYLINE ? 1 : 0;
}

std::size_t st_curve_control_point_count(AnyCurve curve) {
  curve = Unwrapped(curve);
  return curve.kind() == ZEL_TYPE_LINE ? 2 : StoredPoints(curve).size();
}

std::optional<Zel_Point3D> st_get_curve_control_point(AnyCurve curve, std::size_t index) {
  curve = Unwrapped(curve);
  if (index >= st_curve_control_point_count(curve)) return std::nullopt;
  if (const auto* line = curve.Get<st_line>()) return index == 0 ? line->pnt : line->end_pnt;
  return StoredPoints(curve)[index];
}

std::vector<Zel_Point3D> CurveControlPoints(AnyCurve curve) {
  curve = Unwrapped(curve);
  if (const auto* line = curve.Get<st_line>()) return {line->pnt, line->end_pnt};
  const auto points = StoredPoints(curve);
  return {points.begin(), points.end()};
}

const st_b_spline_curve* HeldBspline(AnyCurve curve) { return Unwrapped(curve).Get<st_b_spline_curve>(); }

bool st_bspline_holds_numbers(const st_b_spline_curve& spline) {
  return bspline::Knots{spline.knots, spline.degree}.Ascend() &&
         std::ranges::all_of(spline.weights_data, [](double weight) { return weight > 0 && std::isfinite(weight); }) &&
         WeightedPointsAreFinite(spline) && !HasEmptyDomain(spline) && !WeightSumFallsToLeast(spline);
}

bool st_polyline_is_degenerate(AnyCurve curve, double tolerance) {
  const auto points = StoredPoints(curve);
  const auto* polyline = curve.Get<st_polyline>();
  return points.size() == 2 && st_points_equal(points[0], points[1], tolerance, polyline ? polyline->dimension : 3);
}

void st_insert_polyline_point(st_polyline& polyline, const Zel_Point3D& point, std::size_t index) {
  auto& points = polyline.points;
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(index, points.size())), point);
}

bool st_straighten_bspline_curve(MutableCurve curve, double tolerance) {
  if (curve.kind() != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) return false;
  auto& bspline = *curve.Get<st_b_spline_curve>();
  auto& points = bspline.control_points_list;
  if (points.size() < 3 || bspline.knots.empty() || !AllCollinear(points, tolerance)) return false;
  bspline.degree = 1;
  points = {points.front(), points.back()};
  bspline.knots = {bspline.knots.front(), bspline.knots.back()};
  bspline.knot_multiplicities = {2, 2};
  bspline.weights_data = {1.0, 1.0};
  return true;
}

Ref<st_line> st_bspline_polygon_as_line(const st_b_spline_curve& bspline) {
  const auto& points = bspline.control_points_list;
  if (points.size() < 2) return nullptr;
  const Zel_Vector3D direction = Normalized(points[1] - points[0]);
  for (std::size_t i = 2; i < points.size(); ++i) {
    if (!st_points_coincide(Normalized(points[i] - points[i - 1]), direction)) return nullptr;
  }
  return MakeLine(points.front(), points.back());
}

Ref<st_line> st_bspline_curve_as_line(AnyCurve curve) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return nullptr;
  if (const auto* trimmed = curve.Get<st_trimmed_curve>()) return st_bspline_curve_as_line(trimmed->basis_curve);
  if (curve.kind() != ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) return nullptr;
  return st_bspline_polygon_as_line(*curve.Get<st_b_spline_curve>());
}

Ref<st_line> st_bspline_covered_line(const st_b_spline_curve& bspline, double relative_tolerance) {
  const auto& points = bspline.control_points_list;
  if (points.empty()) return nullptr;
  // The two control points farthest apart, near enough, span the line.
  const Zel_Point3D& one_end = FarthestPoint(points, points.front());
  const Zel_Point3D& other_end = FarthestPoint(points, one_end);
  const double spread = Distance(one_end, other_end);
  const Zel_Vector3D direction = spread > 0 ? Zel_Vector3D(one_end, other_end) / spread : Zel_Vector3D(kUnitX);
  double off_line = 0;
  for (const Zel_Point3D& point : points) {
    off_line = std::max(off_line, direction.Cross(Zel_Vector3D(one_end, point)).Length());
  }
  if (off_line > relative_tolerance * spread) return nullptr;

  const std::optional<Domain> domain = DomainOf(bspline);
  if (!domain || BreaksApart(bspline, *domain, relative_tolerance * spread)) return nullptr;
  const BsplineEvaluator evaluator(bspline);
  const std::optional<Zel_Point3D> first = evaluator(domain->start);
  const auto extremes = ExtremesAlong(bspline, *domain, direction).BackAndForth();
  if (!first || !extremes) return nullptr;
  auto [start, end] = *extremes;
  if (Distance(*first, end) < Distance(*first, start)) std::swap(start, end);
  return MakeLine(start, end);
}

}  // namespace ostrel
