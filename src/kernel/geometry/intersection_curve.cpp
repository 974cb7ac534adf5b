#include "kernel/geometry/intersection_curve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "kernel/error.h"
#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {
namespace {

// Below this sine of their angle two surfaces touch, and their normals tell nothing of the curve.
constexpr double kTouching = 1e-9;
// A chart point further than this from a surface lies where we cannot follow it, such as far beyond a B-surface.
constexpr double kOffSurface = 1e-6;
// The cosine of the largest believable angle between a tangent and a chord beside it.
constexpr double kLeastAlignment = 0.3;

// Two seeds that are far apart may lie on either side of a seam; the nearer one serves then.
Uv SeedBetween(const Surface& surface, Uv from, Uv to, double share) {
  const bool are_near = std::abs(to.u - from.u) < surface.URange().Length() / 2 &&
                        std::abs(to.v - from.v) < surface.VRange().Length() / 2;
  if (!are_near) return share < 0.5 ? from : to;
  return {Interval{from.u, to.u}.At(share), Interval{from.v, to.v}.At(share)};
}

}  // namespace

IntersectionCurve::IntersectionCurve(std::array<SurfacePtr, 2> surfaces, Chart chart)
    : surfaces_(std::move(surfaces)), chart_(std::move(chart)) {
  for (const Vector& point : chart_.points) {
    if (stations_.empty() || Distance(point, stations_.back().position) > 0) stations_.push_back({point});
  }
  RequireSound(stations_.size() >= 2 && chart_.base_scale > 0, "a chart spans no curve");
  SurveyChart();
  AssignParameters();
  AddTerminators();
  for (std::size_t i = 1; i < stations_.size(); ++i) {
    RequireSound(stations_[i].t > stations_[i - 1].t && std::isfinite(stations_[i].t), "a chart turns back");
  }
}

// Finds each point on the surfaces, and the tangent there. Where the surfaces give none, the chords do.
void IntersectionCurve::SurveyChart() {
  const std::size_t last = stations_.size() - 1;
  std::array<std::optional<Uv>, 2> seeds;
  for (std::size_t i = 0; i <= last; ++i) {
    WorkBudget::SpendStep();
    Station& station = stations_[i];
    const Clearance first = surfaces_[0]->MeasureAt(0, station.position, seeds[0]);
    const Clearance second = surfaces_[1]->MeasureAt(0, station.position, seeds[1]);
    station.seeds = {first.seed, second.seed};
    seeds = {first.seed, second.seed};

    const std::size_t before = std::max<std::size_t>(i, 1);
    const std::size_t after = std::min(i + 1, last);
    const Vector arriving = Unit(stations_[before].position - stations_[before - 1].position);
    const Vector leaving = Unit(stations_[after].position - stations_[after - 1].position);
    const Vector product = first.normal.Cross(second.normal);
    const Vector tangent = Unit(product.Dot(leaving) < 0 ? -product : product);
    const bool is_sound = product.Length() > kTouching && std::abs(first.distance) < kOffSurface &&
                          std::abs(second.distance) < kOffSurface && tangent.Dot(arriving) > kLeastAlignment &&
                          tangent.Dot(leaving) > kLeastAlignment;
    station.tangent = is_sound ? tangent : Unit(arriving + leaving);
  }
}

void IntersectionCurve::AssignParameters() {
  stations_.front().t = chart_.base_parameter;
  double scale = chart_.base_scale;
  for (std::size_t i = 0; i + 1 < stations_.size(); ++i) {
    const Station& station = stations_[i];
    const Vector chord = stations_[i + 1].position - station.position;
    if (i > 0) {
      scale *=
          station.tangent.Dot(Unit(station.position - stations_[i - 1].position)) / station.tangent.Dot(Unit(chord));
    }
    stations_[i + 1].t = station.t + scale * chord.Length();
  }
}

// Each adds a chord with the scale of the chord beside it.
void IntersectionCurve::AddTerminators() {
  const auto beyond = [](const Station& end, const Station& inner, const Vector& terminator) {
    const double scale = (end.t - inner.t) / Distance(end.position, inner.position);
    return Station{terminator, {}, end.t + scale * Distance(end.position, terminator), end.seeds, true};
  };
  const auto adds_a_chord = [](const std::optional<Vector>& terminator, const Station& end) {
    return terminator && Distance(*terminator, end.position) > kConvergence;
  };
  if (adds_a_chord(chart_.end_terminator, stations_.back())) {
    stations_.push_back(beyond(stations_.back(), stations_[stations_.size() - 2], *chart_.end_terminator));
  }
  if (adds_a_chord(chart_.start_terminator, stations_.front())) {
    stations_.insert(stations_.begin(), beyond(stations_[0], stations_[1], *chart_.start_terminator));
  }
}

// The cubic through two chart points and their tangents starts the iteration, and stands in where that fails.
CurvePoint IntersectionCurve::Evaluate(double t) const {
  t = Range().Reduce(t);
  const auto next = std::ranges::upper_bound(stations_.begin() + 1, stations_.end() - 1, t, {}, &Station::t);
  const Station& from = *(next - 1);
  const Station& to = *next;
  const double length = to.t - from.t;
  const double share = (t - from.t) / length;
  const Vector chord = to.position - from.position;
  // The surfaces touch there, and the chord is too short to bend.
  if (from.is_terminator || to.is_terminator) return {from.position + chord * share, chord / length};

  const auto end_of = [&](const Station& station) {
    return CurvePoint{station.position, station.tangent * (chord.SquaredLength() / station.tangent.Dot(chord))};
  };
  const CurvePoint cubic = HermiteCubic(end_of(from), end_of(to), share);
  const std::array seeds = {SeedBetween(*surfaces_[0], from.seeds[0], to.seeds[0], share),
                            SeedBetween(*surfaces_[1], from.seeds[1], to.seeds[1], share)};
  const CurvePoint point = Intersect(cubic.position, chord, seeds).value_or(cubic);
  return {point.position, point.derivative / length};
}

// Newton's iteration in the plane across the chord. The derivative is that by the share of the chord.
std::optional<CurvePoint> IntersectionCurve::Intersect(Vector point, const Vector& chord,
                                                       std::array<Uv, 2> seeds) const {
  constexpr int kMaxSteps = 20;
  const Vector start = point;
  const double length = chord.Length();
  const Vector along = chord / length;
  for (int i = 0; i < kMaxSteps; ++i) {
    WorkBudget::SpendStep();
    const Clearance first = surfaces_[0]->Measure(point, seeds[0]);
    const Clearance second = surfaces_[1]->Measure(point, seeds[1]);
    seeds = {first.seed, second.seed};

    const Vector tangent = first.normal.Cross(second.normal);
    const double divisor = tangent.Dot(along);
    if (!(std::abs(divisor) > kTouching)) break;
    const Vector step =
        (second.normal.Cross(along) * first.distance + along.Cross(first.normal) * second.distance) / divisor;
    point -= step;
    if (!(Distance(point, start) < length / 2)) break;
    // The error that is left is about the square of the step over the radius of curvature.
    if (step.Length() < kResolution) return CurvePoint{point, tangent * (length / divisor)};
  }
  return std::nullopt;
}

std::vector<double> IntersectionCurve::Breaks() const {
  std::vector<double> breaks(stations_.size());
  std::ranges::transform(stations_, breaks.begin(), &Station::t);
  return breaks;
}

std::vector<CurveSample> IntersectionCurve::MakeSamples() const {
  std::vector<CurveSample> samples;
  samples.reserve(stations_.size());
  for (const Station& station : stations_) samples.push_back({station.t, station.position});
  return samples;
}

CurvePtr IntersectionCurve::Transformed(const Similarity& map) const {
  WorkBudget::SpendStep();
  Chart chart = chart_;
  for (Vector& point : chart.points) point = map.Point(point);
  for (std::optional<Vector>* terminator : {&chart.start_terminator, &chart.end_terminator}) {
    if (*terminator) *terminator = map.Point(**terminator);
  }
  chart.base_scale /= map.scale;
  return std::make_shared<IntersectionCurve>(std::array{surfaces_[0]->Transformed(map), surfaces_[1]->Transformed(map)},
                                             std::move(chart));
}

}  // namespace ostrel::kernel
