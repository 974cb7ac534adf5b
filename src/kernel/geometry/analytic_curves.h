// Lines, circles and ellipses.
#pragma once

#include <optional>
#include <vector>

#include "kernel/geometry/curve.h"

namespace ostrel::kernel {

// C(t) = origin + t direction.
class Line final : public Curve {
 public:
  // The direction is stored as given, not normalised. It must be a unit vector, because Nearest
  // relies on that.
  Line(const Vector& origin, const Vector& direction) : origin_(origin), direction_(direction) {}

  const Vector& origin() const { return origin_; }
  const Vector& direction() const { return direction_; }

  CurveClass Class() const override { return CurveClass::Line; }
  Domain Range() const override { return kUnbounded; }
  CurvePoint Evaluate(double t) const override { return {origin_ + direction_ * t, direction_}; }
  CurveFoot Nearest(const Vector& point, std::optional<double> seed) const override;
  // A line has no break inside its range, so just the two ends are listed.
  std::vector<double> Breaks() const override { return {kUnbounded.low, kUnbounded.high}; }
  CurvePtr Transformed(const Similarity& map) const override;
  // The parameter is a length along the line, so it grows with the model: at scale 2, the point at
  // t = 3 moves to t = 6.
  double ParameterScale(double scale) const override { return scale; }

 private:
  std::vector<CurveSample> MakeSamples() const override;

  Vector origin_;
  Vector direction_;
};

// C(t) = origin + x_radius X cos t + y_radius Y sin t.
class Conic final : public Curve {
 public:
  // The class is set in the body because a delegating constructor can't also initialise members.
  // It follows from the constructor used, not from the radii: two equal radii passed to the other
  // one still make an ellipse.
  Conic(const Frame& frame, double radius) : Conic(frame, radius, radius) { class_ = CurveClass::Circle; }
  Conic(const Frame& frame, double x_radius, double y_radius)
      : frame_(frame), x_radius_(x_radius), y_radius_(y_radius) {}

  const Frame& frame() const { return frame_; }
  double x_radius() const { return x_radius_; }
  double y_radius() const { return y_radius_; }

  CurveClass Class() const override { return class_; }
  Domain Range() const override { return kFullTurn; }
  CurvePoint Evaluate(double t) const override;
  CurveFoot Nearest(const Vector& point, std::optional<double> seed) const override;
  // The quarter turns, where the curve crosses its frame's axes. The last value is the same point
  // as the first, reached after a full turn.
  std::vector<double> Breaks() const override { return {0, kPi / 2, kPi, 3 * kPi / 2, kTwoPi}; }
  CurvePtr Transformed(const Similarity& map) const override;

 private:
  CurveClass class_ = CurveClass::Ellipse;
  Frame frame_;
  double x_radius_;
  // Equal to x_radius_ on a circle, so Evaluate needs no separate case.
  double y_radius_;
};

}  // namespace ostrel::kernel
