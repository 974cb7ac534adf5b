// What every curve can do. Curves never change and are shared; whether an edge runs with its curve is the edge's
// business.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kernel/geometry/space.h"

namespace ostrel::kernel {

// The values are the class codes of the interface.
enum class CurveClass { Line = 3001, Circle, Ellipse, Intersection, BCurve, SpCurve, Foreign };

struct CurvePoint {
  Vector position;
  Vector derivative;
};

struct CurveFoot {
  double t = 0;
  CurvePoint point;
};

struct CurveSample {
  double t = 0;
  Vector position;
};

class Curve;
using CurvePtr = std::shared_ptr<const Curve>;

class Curve {
 public:
  virtual ~Curve() = default;

  virtual CurveClass Class() const = 0;
  virtual Domain Range() const = 0;

  // Beyond a range that is not periodic the curve goes on as it ends.
  virtual CurvePoint Evaluate(double t) const = 0;

  // The curve's nearest point, within its range. With a seed only the neighbourhood of that parameter is searched.
  virtual CurveFoot Nearest(const Vector& point, std::optional<double> seed = {}) const;

  // The parameters between which the curve is smooth and simple, ascending, with both ends of the range.
  virtual std::vector<double> Breaks() const = 0;

  virtual CurvePtr Transformed(const Similarity& map) const = 0;
  // The factor by which scaling the curve scales its parameter.
  virtual double ParameterScale(double /*scale*/) const { return 1; }

  // A polyline close enough to the curve to start a search from; at least two points. Made on first use.
  const std::vector<CurveSample>& Samples() const;

 protected:
  virtual std::vector<CurveSample> MakeSamples() const;

 private:
  mutable std::vector<CurveSample> samples_;
};

// The ends of an interval with the curve's breaks between them. On a periodic curve it may cross the seam.
std::vector<double> BreaksWithin(const Curve& curve, Interval interval);

// Each step between the breaks cut into equal parts.
std::vector<double> Subdivide(const std::vector<double>& breaks, int parts);

// The cubic with given ends and end derivatives, at s from 0 to 1.
CurvePoint HermiteCubic(const CurvePoint& from, const CurvePoint& to, double s);

}  // namespace ostrel::kernel
