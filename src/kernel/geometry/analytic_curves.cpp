/*
 * Finds points, nearest feet and scaled or moved copies of lines and conics, in closed form except
 * for the foot on an ellipse. Each closed-form foot is a parameter first, then passed to Evaluate,
 * so its position and derivative belong to that same parameter. Transforming leaves the curve as
 * it is and builds a new one.
 */
#include "kernel/geometry/analytic_curves.h"

#include <cmath>
#include <memory>

namespace ostrel::kernel {

CurveFoot Line::Nearest(const Vector& point, std::optional<double>) const {
  // A projection without a division, so direction_ must have unit length. With a direction of
  // length 2, a point 4 along the line would get t = 8 and a foot at 16.
  const double t = (point - origin_).Dot(direction_);
  return {t, Evaluate(t)};
}

CurvePtr Line::Transformed(const Similarity& map) const {
  return std::make_shared<Line>(map.Point(origin_), map.Direction(direction_));
}

// Dense near the origin, where a line is used, and ever wider apart towards its far ends.
std::vector<CurveSample> Line::MakeSamples() const {
  constexpr int kHalvings = 24;
  std::vector<CurveSample> samples;
  for (int i = -kHalvings; i <= kHalvings; ++i) {
    // Steps double outwards: i = 24 gives kFar, 23 half of it, and -24 gives -kFar, so t rises
    // throughout. Zero needs its own case, as the formula would give kFar / 2^24.
    const double t = i == 0 ? 0.0 : std::copysign(std::ldexp(kFar, std::abs(i) - kHalvings), i);
    samples.push_back({t, Evaluate(t).position});
  }
  return samples;
}

CurvePoint Conic::Evaluate(double t) const {
  const double cosine = std::cos(t);
  const double sine = std::sin(t);
  const Vector x = frame_.x * x_radius_;
  const Vector y = frame_.y * y_radius_;
  return {frame_.origin + x * cosine + y * sine, y * cosine - x * sine};
}

CurveFoot Conic::Nearest(const Vector& point, std::optional<double> seed) const {
  // Exact for a circle, and for a point that lies on an ellipse.
  const Vector from_centre = point - frame_.origin;
  // Each coordinate is multiplied by the other radius, which turns the ellipse's point back into
  // its parameter. With radii 2 and 1, the point (1.414, 0.707) gives atan2(1.414, 1.414), or 45
  // degrees; its plain polar angle is 26.6.
  const double angle =
      kFullTurn.Reduce(std::atan2(from_centre.Dot(frame_.y) * x_radius_, from_centre.Dot(frame_.x) * y_radius_));
  if (class_ == CurveClass::Circle) return {angle, Evaluate(angle)};
  // Off the ellipse the angle is only a starting guess, and a caller's seed takes precedence over
  // it.
  return Curve::Nearest(point, seed.value_or(angle));
}

CurvePtr Conic::Transformed(const Similarity& map) const {
  const Frame frame = frame_.Transformed(map);
  // The constructor with one radius is what marks a circle; the other would make this an ellipse
  // and send Nearest to the general search.
  if (class_ == CurveClass::Circle) return std::make_shared<Conic>(frame, x_radius_ * map.scale);
  return std::make_shared<Conic>(frame, x_radius_ * map.scale, y_radius_ * map.scale);
}

}  // namespace ostrel::kernel
