// The search for a curve's point nearest to a target. The curve is seen through a view, a function from `CurvePoint`
// to `CurvePoint`, so that swept and spun surfaces can search their profile in the plane where it is two-dimensional.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {

// Descends from t. The first step is Gauss-Newton's; later ones take the slope from the secant, which brings in the
// curvature that a far target needs without asking for second derivatives. A step that leads away is halved.
template <typename View>
CurveFoot DescendToNearest(const Curve& curve, const View& view, const Vector& target, double t) {
  constexpr int kMaxSteps = 50;
  // A slope below this share of Gauss-Newton's means a target near the centre of curvature, or noise.
  constexpr double kLeastSlope = 0.02;

  const Domain range = curve.Range();
  CurveFoot foot{range.Confine(t), curve.Evaluate(range.Confine(t))};
  CurvePoint seen = view(foot.point);
  double slope = seen.derivative.SquaredLength();
  for (int i = 0; i < kMaxSteps && slope > 0; ++i) {
    WorkBudget::SpendStep();
    const double pull = (seen.position - target).Dot(seen.derivative);
    const double step = range.periodic ? -pull / slope : range.Confine(foot.t - pull / slope) - foot.t;
    if (!(std::abs(step) * seen.derivative.Length() > kConvergence)) break;

    const CurvePoint next = curve.Evaluate(foot.t + step);
    const CurvePoint next_seen = view(next);
    if (!(Distance(next_seen.position, target) <= Distance(seen.position, target) + kConvergence)) {
      slope = 2 * std::abs(pull / step);
      continue;
    }
    const double secant = ((next_seen.position - target).Dot(next_seen.derivative) - pull) / step;
    const double speed_squared = next_seen.derivative.SquaredLength();
    slope = secant > kLeastSlope * speed_squared ? secant : speed_squared;
    foot = {range.Confine(foot.t + step), next};
    seen = next_seen;
  }
  return foot;
}

// Without a seed, descends from the nearest few chords of the curve's samples that can hide a nearer point.
template <typename View>
CurveFoot SearchCurve(const Curve& curve, const View& view, const Vector& target, std::optional<double> seed) {
  if (seed) return DescendToNearest(curve, view, target, *seed);
  constexpr int kMaxStarts = 3;
  constexpr double kNever = std::numeric_limits<double>::infinity();

  struct Start {
    double distance = 0;
    double bulge = 0;  // How far the curve may be from its chord.
    double t = 0;
  };
  const std::vector<CurveSample>& samples = curve.Samples();
  std::vector<Start> starts;
  starts.reserve(samples.size());
  Vector from = view({samples.front().position, {}}).position;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const Vector to = view({samples[i].position, {}}).position;
    const Vector chord = to - from;
    const double along = (target - from).Dot(chord);
    const double share = along > 0 ? std::min(along / chord.SquaredLength(), 1.0) : 0.0;
    starts.push_back({Distance(Lerp(from, to, share), target), chord.Length() / 4,
                      Interval{samples[i - 1].t, samples[i].t}.At(share)});
    from = to;
  }

  CurveFoot best;
  double best_distance = kNever;
  for (int i = 0; i < kMaxStarts && best_distance > kResolution; ++i) {
    Start& start = *std::ranges::min_element(starts, {}, &Start::distance);
    if (i > 0 && !(start.distance - start.bulge < best_distance)) break;
    start.distance = kNever;
    const CurveFoot foot = DescendToNearest(curve, view, target, start.t);
    const double distance = Distance(view(foot.point).position, target);
    if (i == 0 || distance < best_distance) {
      best = foot;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace ostrel::kernel
