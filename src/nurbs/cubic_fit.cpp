// Each piece passes through the curve at its ends and thirds, and is halved until it follows the curve in between.
// Points alone are used, so a curve whose derivative vanishes at an end needs no special care.
#include "nurbs/cubic_fit.h"

#include <algorithm>
#include <cmath>

namespace ostrel::bspline {
namespace {

constexpr int kMaxHalvings = 40;
constexpr int kMaxHalvingsForLength = 6;
// The error of such a cubic peaks near these fractions of its interval. The margin covers the peaks' drift.
constexpr std::array kCheckFractions{0.127, 0.5, 0.873};
constexpr double kCheckMargin = 0.5;
// Far from the origin, rounding alone can exceed an absolute tolerance.
constexpr double kRelativeNoise = 1e-14;

std::optional<CubicPiece> Interpolate(const CurveFunction& curve, double start, double end) {
  const double third = (end - start) / 3.0;
  const auto first = curve(start);
  const auto second = curve(start + third);
  const auto next_to_last = curve(end - third);
  const auto last = curve(end);
  if (!first || !second || !next_to_last || !last) return std::nullopt;
  const Zel_Vector3D lead(*first, *second);
  const Zel_Vector3D middle(*first, *next_to_last);
  const Zel_Vector3D chord(*first, *last);
  return CubicPiece{start,
                    end,
                    {*first, *first + (lead * 3.0 - middle * 1.5 + chord / 3.0),
                     *first + (middle * 3.0 - lead * 1.5 - chord * (5.0 / 6.0)), *last}};
}

bool Follows(const CubicPiece& piece, const CurveFunction& curve, double tolerance) {
  const auto& points = piece.points;
  const double allowed = std::max(tolerance * kCheckMargin, kRelativeNoise * Zel_Vector3D(points[0]).Length());
  return std::ranges::all_of(kCheckFractions, [&](double t) {
    const double s = 1.0 - t;
    const Zel_Point3D on_piece = points[0] * (s * s * s) + points[1] * (3.0 * s * s * t) +
                                 points[2] * (3.0 * s * t * t) + points[3] * (t * t * t);
    const auto on_curve = curve(std::lerp(piece.start, piece.end, t));
    return on_curve && Zel_Vector3D(on_piece, *on_curve).Length() <= allowed;
  });
}

double PolygonLength(const CubicPiece& piece) {
  double length = 0.0;
  for (std::size_t i = 1; i < piece.points.size(); ++i)
    length += Zel_Vector3D(piece.points[i - 1], piece.points[i]).Length();
  return length;
}

bool Fit(const CurveFunction& curve, double start, double end, const CubicFitLimits& limits, int halvings,
         std::vector<CubicPiece>& pieces) {
  if (!(start < end) || halvings > kMaxHalvings || pieces.size() >= limits.max_pieces) return false;
  const auto piece = Interpolate(curve, start, end);
  if (!piece) return false;
  const bool too_long = halvings < kMaxHalvingsForLength && PolygonLength(*piece) > limits.max_length;
  if (!too_long && Follows(*piece, curve, limits.tolerance)) {
    pieces.push_back(*piece);
    return true;
  }
  const double middle = 0.5 * (start + end);
  return Fit(curve, start, middle, limits, halvings + 1, pieces) &&
         Fit(curve, middle, end, limits, halvings + 1, pieces);
}

}  // namespace

bool FitCubics(const CurveFunction& curve, double start, double end, const CubicFitLimits& limits,
               std::vector<CubicPiece>& pieces) {
  return Fit(curve, start, end, limits, 0, pieces);
}

}  // namespace ostrel::bspline
