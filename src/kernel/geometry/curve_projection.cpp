/*
 * Carries a curve in space over into the parameters of a surface, as B-curves in u and v.
 * MakeUvCurves has Trace sample the curve's feet on the surface, checks each sample, and has Fit
 * turn each path into a B-curve. Tracing starts from one free search and goes outwards, each
 * sample seeded by its neighbour and moved by whole periods to stay near it, so the order of the
 * steps matters. Steps are halved while neighbouring samples disagree, and spans of the fit while
 * the cubic strays from the curve.
 */
#include "kernel/geometry/curve_projection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "kernel/error.h"
#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {
namespace {

// The widest gap between a tolerant edge and its face that we expect; real ones reach 1e-4.
constexpr double kOnSurfaceTolerance = 1e-3;
// A seeded search that ends further off than this may have been caught on the wrong side of a seam or a fold.
constexpr double kDoubtfulMiss = 1e-6;
// Ten halvings cut a step to 1/1024 of its length, twelve to 1/4096.
constexpr int kMaxTraceHalvings = 10;
constexpr int kMaxFitHalvings = 12;

bspline::Homogeneous Vertex(Uv uv) { return {uv.u, uv.v, 0, 1}; }

// The change of parameters that comes nearest to a displacement.
Uv SlopeOf(const SurfacePoint& point, const Vector& displacement) {
  // Least squares by the normal equations. With du = (2, 0, 0), dv = (0, 1, 0) and a displacement
  // of (4, 3, 0), the pull is (8, 3), the determinant 4 and the result (2, 3).
  const double uu = point.du.SquaredLength();
  const double mixed = point.du.Dot(point.dv);
  const double vv = point.dv.SquaredLength();
  const Uv pull{displacement.Dot(point.du), displacement.Dot(point.dv)};
  const double determinant = uu * vv - mixed * mixed;
  // The determinant over uu * vv is the squared sine of the angle between the derivatives. When
  // they are nearly parallel, or one vanishes, only the longer one is used; when both vanish the
  // result is zero.
  if (determinant > 1e-12 * uu * vv) {
    return {(pull.u * vv - pull.v * mixed) / determinant, (pull.v * uu - pull.u * mixed) / determinant};
  }
  return uu > vv ? Uv{pull.u / uu, 0} : Uv{0, vv > 0 ? pull.v / vv : 0};
}

// Whether the samples keep to the chord and run along it without turning back. The speeds turn
// parameters into lengths, so both directions count by what they mean in space. A path that ends
// where it began has no chord; its share is NaN, which the negated test rejects.
bool IsStraight(const UvPath& path, double tolerance) {
  const Uv chord = path.back().uv - path.front().uv;
  double reached = 0;
  for (const UvSample& sample : path) {
    const Uv offset = sample.uv - path.front().uv;
    const Uv weight{sample.speed.u * sample.speed.u, sample.speed.v * sample.speed.v};
    const double share = (offset.u * chord.u * weight.u + offset.v * chord.v * weight.v) /
                         (chord.u * chord.u * weight.u + chord.v * chord.v * weight.v);
    if (!(sample.LengthOf(offset - chord * share) <= tolerance / 2 && share >= reached - 1e-6)) return false;
    reached = share;
  }
  return true;
}

// Where the surface hardly moves, a slope is mostly noise; the chord is then the better guess.
Uv Tangent(const UvSample& sample, double step, Uv chord, const UvSample& middle) {
  // The slope is per unit of t; times the step it becomes the derivative over the whole span,
  // comparable with the chord.
  const Uv tangent = sample.slope * step;
  return middle.LengthOf(tangent) <= 4 * middle.LengthOf(chord) ? tangent : chord;
}

}  // namespace

// Finds the foot on the surface of the curve's point at t. With a neighbour the search is local
// and the result is shifted to the neighbour's turn; without one the whole surface is searched.
UvSample CurveProjection::Invert(double t, const UvSample* neighbour) const {
  WorkBudget::SpendStep();
  const CurvePoint target = curve_.Evaluate(t);
  const Surface& surface = chart_.surface();
  // A path may have run on past the chart's range, so the neighbour's parameters are reduced
  // before they serve as a seed.
  Uv uv = surface.Invert(target.position, neighbour ? std::optional(chart_.Reduce(neighbour->uv)) : std::nullopt);
  SurfacePoint foot = surface.Evaluate(uv);
  const double miss = Distance(foot.position, target.position);
  if (neighbour && miss > kDoubtfulMiss + 4 * neighbour->miss) {
    const Uv anywhere = surface.Invert(target.position);
    const SurfacePoint other = surface.Evaluate(anywhere);
    // The free search has to halve the miss at least. Otherwise a slight gain could make the path
    // jump to another part of the surface.
    if (Distance(other.position, target.position) < miss / 2) {
      uv = anywhere;
      foot = other;
    }
  }
  Require(std::isfinite(uv.u + uv.v) && IsFinite(foot.position), PK_ERROR_evaluator_failed, "a point has no foot");

  UvSample sample{t,
                  neighbour ? uv + chart_.ShiftTowards(uv, neighbour->uv) : uv,
                  SlopeOf(foot, target.derivative),
                  {foot.du.Length(), foot.dv.Length()},
                  foot.position,
                  Distance(foot.position, target.position)};
  // An idle parameter is one that does not move the point, like the longitude at a sphere's pole.
  for (const Param param : kBothParams) {
    if (chart_.IsIdle(foot, param)) sample.idle = param;
  }
  return sample;
}

// Like Invert, but where a parameter is idle its value is extrapolated from a probe a hundredth of
// the way to the neighbour, since the search may return any value there. From t = 1 with the
// neighbour at 0 the probe is at 0.99; a value of 3 and a slope of 0.5 there give 3.005.
UvSample CurveProjection::Beside(double t, const UvSample& neighbour) const {
  UvSample sample = Invert(t, &neighbour);
  if (!sample.idle) return sample;

  const Param idle = *sample.idle;
  UvSample probe = Invert(Interval{t, neighbour.t}.At(0.01), &neighbour);
  // If the probe is idle as well, the neighbour itself is the base.
  if (probe.idle) probe = neighbour;
  Uv uv = sample.uv;
  uv[idle] = probe.uv[idle] + probe.slope[idle] * (t - probe.t);
  if (chart_.Period(idle) == 0) uv[idle] = chart_.Range(idle).Confine(uv[idle]);
  // A derivative also vanishes where control points coincide, and there the parameter does matter.
  if (Distance(chart_.Evaluate(uv).position, sample.position) <= SurfaceChart::kPoleTolerance) {
    sample.uv = uv;
  } else {
    sample.idle.reset();
  }
  // Taken from the probe even when the idle mark was dropped, as the derivatives at the point
  // itself are degenerate.
  sample.slope = probe.slope;
  sample.speed = probe.speed;
  return sample;
}

// Appends samples up to t, which may lie before or after the path's last one. A step is halved
// when it covers over a sixth of a period, where the way round is in doubt, or when the slope at
// either end differs from the chord by over a quarter of its length. The second call continues
// from the sample that the first has appended.
void CurveProjection::Advance(UvPath& path, double t, int halvings) const {
  const UvSample from = path.back();
  const UvSample to = Beside(t, from);
  const double step = t - from.t;
  const Uv chord = to.uv - from.uv;
  const double length = from.LengthOf(chord);
  const auto strays = [&](const UvSample& end) { return from.LengthOf(end.slope * step - chord) > length / 4; };
  const bool far_round = std::ranges::any_of(kBothParams, [&](Param param) {
    return chart_.Period(param) > 0 && std::abs(chord[param]) > chart_.Period(param) / 6;
  });
  // For steps hardly longer than the miss, slopes tell nothing and are not compared.
  const bool is_long = Distance(from.position, to.position) > 4 * (to.miss + SurfaceChart::kPoleTolerance);
  if (halvings < kMaxTraceHalvings && (far_round || (is_long && (strays(from) || strays(to))))) {
    Advance(path, from.t + step / 2, halvings + 1);
    Advance(path, t, halvings + 1);
  } else {
    path.push_back(to);
  }
}

// False position, with the Illinois rule against an end that sticks.
template <typename Function>
UvSample CurveProjection::FindRoot(UvSample from, UvSample to, const Function& function) const {
  constexpr int kMaxSteps = 30;
  double at_from = function(from);
  double at_to = function(to);
  for (int i = 0; i < kMaxSteps && at_from * at_to < 0; ++i) {
    // Cuts where the line between both values meets zero: values 1 and -3 give a quarter of the
    // way.
    const UvSample next = Invert(Interval{from.t, to.t}.At(at_from / (at_from - at_to)), &to);
    const double at_next = function(next);
    // Not before the second step, because in the first one `to` is still an end of the bracket and
    // no estimate.
    const bool settled = Distance(next.position, to.position) < 100 * kConvergence && i > 0;
    if (at_next * at_to < 0) {
      from = to;
      at_from = at_to;
    } else {
      // The root lies between `from` and the new point, so `from` stays. Halving its value pulls
      // the next cut towards it.
      at_from /= 2;
    }
    to = next;
    at_to = at_next;
    if (settled) break;
  }
  return to;
}

// The value has to lie between those of the two samples. If it does not, the search takes no step
// and returns `to`.
UvSample CurveProjection::Crossing(const UvSample& from, const UvSample& to, Param param, double value) const {
  return FindRoot(from, to, [&](const UvSample& sample) { return sample.uv[param] - value; });
}

// Adds a sample wherever u or v turns back between two others, so that spans of the fit end at the
// extremes. The path must ascend in t.
UvPath CurveProjection::WithExtremes(const UvPath& path) const {
  UvPath finer = {path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const UvSample& from = path[i - 1];
    const UvSample& to = path[i];
    const auto first_added = static_cast<std::ptrdiff_t>(finer.size());
    for (const Param param : kBothParams) {
      // Along a parameter line the slope is noise about zero.
      const double lesser_slope = std::min(std::abs(from.slope[param]), std::abs(to.slope[param]));
      const double bulge = lesser_slope * (to.t - from.t) * from.speed[param];
      if (from.slope[param] * to.slope[param] >= 0 || bulge < kResolution || from.idle || to.idle) continue;
      const UvSample extreme = FindRoot(from, to, [&](const UvSample& sample) { return sample.slope[param]; });
      if (extreme.t > from.t && extreme.t < to.t && extreme.t != finer.back().t) finer.push_back(extreme);
    }
    // Extremes in v are found after those in u but may come before them on the curve.
    std::ranges::sort(finer.begin() + first_added, finer.end(), {}, &UvSample::t);
    finer.push_back(to);
  }
  return finer;
}

// It starts in the middle, since the ends are where seams and poles are.
UvPath CurveProjection::TraceBetweenPoles(Interval interval) const {
  const std::vector<double> breaks = BreaksWithin(curve_, interval);
  const std::vector<double> stops = Subdivide(breaks, breaks.size() <= 3 ? 4 : breaks.size() <= 16 ? 2 : 1);
  const std::size_t middle = stops.size() / 2;
  UvPath path = {Invert(stops[middle], nullptr)};
  for (std::size_t i = middle; i-- > 0;) Advance(path, stops[i], 0);
  // Reversing puts the middle sample last, from where the second loop goes on forwards.
  std::ranges::reverse(path);
  for (std::size_t i = middle + 1; i < stops.size(); ++i) Advance(path, stops[i], 0);
  return WithExtremes(path);
}

// Gives one path for each piece of the interval. On a sphere it is also split at a pole that the
// curve passes through, because the longitude jumps there and no single path could follow it.
std::vector<UvPath> CurveProjection::Trace(Interval interval) const {
  std::vector<double> ends = {interval.low, interval.high};
  if (chart_.surface().Class() == SurfaceClass::Sphere) {
    for (const double latitude : {-kPi / 2, kPi / 2}) {
      const Vector pole = chart_.Evaluate({0, latitude}).position;
      const CurveFoot foot = curve_.Nearest(pole);
      const double t =
          Domain{{interval.low, interval.low + curve_.Range().Length()}, curve_.Range().periodic}.Reduce(foot.t);
      // A pole this close to an end needs no split, and would leave a sliver.
      const double margin = 1e-4 * interval.Length();
      if (Distance(foot.point.position, pole) <= SurfaceChart::kPoleTolerance && t > interval.low + margin &&
          t < interval.high - margin) {
        ends.push_back(t);
      }
    }
    std::ranges::sort(ends);
  }
  std::vector<UvPath> paths;
  for (std::size_t i = 1; i < ends.size(); ++i) paths.push_back(TraceBetweenPoles({ends[i - 1], ends[i]}));
  return paths;
}

// A cubic through the ends and their slopes, halved until the surface takes its middle onto the curve.
void CurveProjection::FitSpan(const UvSample& from, const UvSample& to, double tolerance, int halvings,
                              BCurve::Form& form) const {
  const double step = to.t - from.t;
  // An idle end makes a poor seed, so the other end serves.
  const UvSample middle = Invert(from.t + step / 2, from.idle ? &to : &from);
  const Uv chord = to.uv - from.uv;
  const Uv leaving = Tangent(from, step, chord, middle);
  const Uv arriving = Tangent(to, step, chord, middle);
  // Value and derivative at the middle of the cubic with these end derivatives. When both equal
  // the chord, this gives the chord's midpoint and the chord itself.
  const Uv cubic = from.uv + chord * 0.5 + (leaving - arriving) * 0.125;
  const Uv cubic_tangent = chord * 1.5 - (leaving + arriving) * 0.25;
  // A piece that crosses the curve at its middle is off by a seventh of the slope's error on either side.
  const double error = Distance(chart_.Evaluate(cubic).position, middle.position) +
                       middle.LengthOf(cubic_tangent - Tangent(middle, step, chord, middle)) / 7;
  // There is no point in following a curve more closely than it follows the surface.
  const double allowed = std::max(tolerance, middle.miss / 2);
  if (error > allowed && halvings < kMaxFitHalvings && !middle.idle) {
    FitSpan(from, middle, tolerance, halvings + 1, form);
    FitSpan(middle, to, tolerance, halvings + 1, form);
    return;
  }
  // Reached with a larger error when the halvings are used up or the middle is idle; up to ten
  // times the allowed error is then accepted. A NaN error also ends here and throws.
  Require(error <= 10 * allowed + SurfaceChart::kPoleTolerance, PK_ERROR_failed_to_create_sp,
          "the curve cannot be followed on the surface");
  // The span's first vertex is already there, from the span before or from Fit.
  form.vertices.insert(form.vertices.end(),
                       {Vertex(from.uv + leaving * (1.0 / 3)), Vertex(to.uv - arriving * (1.0 / 3)), Vertex(to.uv)});
  form.axis.knots.insert(form.axis.knots.end(), 3, form.axis.knots.back() + std::abs(step));
}

BCurve::Form CurveProjection::Fit(const UvPath& path, double tolerance) const {
  if (IsStraight(path, tolerance)) {
    return UvSegment(path.front().uv, path.back().uv, std::abs(path.back().t - path.front().t));
  }
  BCurve::Form form{.axis = {3, {0, 0, 0, 0}}, .vertices = {Vertex(path.front().uv)}, .planar = true};
  for (std::size_t i = 1; i < path.size(); ++i) FitSpan(path[i - 1], path[i], tolerance, 0, form);
  // The end knot needs a fourth copy to clamp the curve. Spans of lengths 1 and 2 give 0 0 0 0 1 1
  // 1 3 3 3 3 for seven vertices.
  form.axis.knots.push_back(form.axis.knots.back());
  return form;
}

BCurve::Form UvSegment(Uv from, Uv to, double length) {
  return {.axis = {1, {0, 0, length, length}}, .vertices = {Vertex(from), Vertex(to)}, .planar = true};
}

std::vector<BCurvePtr> MakeUvCurves(const SurfacePtr& surface, const Curve& curve, Interval interval,
                                    double tolerance) {
  const SurfaceChart chart(surface);
  const CurveProjection projection(chart, curve);
  const PerParam<Domain> own_ranges{surface->URange(), surface->VRange()};
  std::vector<BCurvePtr> curves;
  for (const UvPath& path : projection.Trace(interval)) {
    for (const UvSample& sample : path) {
      Require(sample.miss <= std::max(tolerance, kOnSurfaceTolerance), PK_ERROR_failed_to_create_sp,
              "the curve is not on the surface");
      for (const Param param : kBothParams) {
        const double beyond = std::abs(sample.uv[param] - own_ranges[param].Confine(sample.uv[param]));
        // Concerns surfaces that close without being periodic: the chart unrolls them, but their
        // own range ends at the seam. The overshoot is turned into a length by the speed before it
        // is compared.
        Require(own_ranges[param].periodic || chart.Period(param) == 0 ||
                    beyond * sample.speed[param] <= std::max(tolerance, 2 * sample.miss),
                PK_ERROR_failed_to_create_sp, "the curve crosses the border of a closed surface");
      }
    }
    BCurve::Form form = projection.Fit(path, tolerance);
    // Fit counts its knots from zero; this brings them back to the parameters of the curve.
    for (double& knot : form.axis.knots) knot += path.front().t;
    curves.push_back(std::make_shared<BCurve>(std::move(form)));
  }
  return curves;
}

}  // namespace ostrel::kernel
