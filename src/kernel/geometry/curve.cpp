/*
 * Gives curves what can be done through Evaluate, Range and Breaks alone: a search for the nearest
 * point, a polyline of samples kept after its first use, and the handling of breaks. The samples
 * come from Subdivide, which refines the breaks.
 */
#include "kernel/geometry/curve.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "kernel/geometry/curve_search.h"

namespace ostrel::kernel {

CurveFoot Curve::Nearest(const Vector& point, std::optional<double> seed) const {
  return SearchCurve(
      *this, [](const CurvePoint& as_it_is) { return as_it_is; }, point, seed);
}

const std::vector<CurveSample>& Curve::Samples() const {
  if (samples_.empty()) samples_ = MakeSamples();
  return samples_;
}

std::vector<CurveSample> Curve::MakeSamples() const {
  const std::vector<double> breaks = Breaks();
  // A curve of few spans may do much within one.
  const int parts = breaks.size() <= 4 ? 12 : 4;
  // Three spans give 3 * 12 + 1 = 37 samples, four give 4 * 4 + 1 = 17.
  std::vector<CurveSample> samples;
  for (const double t : Subdivide(breaks, parts)) samples.push_back({t, Evaluate(t).position});
  return samples;
}

std::vector<double> BreaksWithin(const Curve& curve, Interval interval) {
  const Domain range = curve.Range();
  const std::vector<double> breaks = curve.Breaks();
  // A break this near to another would leave a sliver.
  const double margin = 1e-7 * interval.Length();

  std::vector<double> within = {interval.low};
  // Moves the breaks to the turn where the interval starts; a second turn serves an interval
  // across the seam. With period 10 and breaks 0, 5, 10, the interval 8 to 13 gives 8, 10, 13: the
  // seam comes up in both turns, but the margin lets it in once.
  double shift = interval.low - range.Reduce(interval.low);
  for (int turn = 0; turn < (range.periodic ? 2 : 1); ++turn, shift += range.Length()) {
    for (const double t : breaks) {
      if (t + shift > within.back() + margin && t + shift < interval.high - margin) within.push_back(t + shift);
    }
  }
  within.push_back(interval.high);
  return within;
}

std::vector<double> Subdivide(const std::vector<double>& breaks, int parts) {
  std::vector<double> finer = {breaks.front()};
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    const Interval step{breaks[i - 1], breaks[i]};
    for (int part = 1; part < parts; ++part) finer.push_back(step.At(static_cast<double>(part) / parts));
    finer.push_back(step.high);
  }
  return finer;
}

// Derivatives are by s, so a caller with derivatives by t has to multiply them by the step first.
CurvePoint HermiteCubic(const CurvePoint& from, const CurvePoint& to, double s) {
  const Vector chord = to.position - from.position;
  const Vector square = chord * 3 - from.derivative * 2 - to.derivative;
  const Vector cube = from.derivative + to.derivative - chord * 2;
  return {from.position + (from.derivative + (square + cube * s) * s) * s,
          from.derivative + (square * 2 + cube * (3 * s)) * s};
}

}  // namespace ostrel::kernel
