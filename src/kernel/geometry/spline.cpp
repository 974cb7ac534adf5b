#include "kernel/geometry/spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "kernel/error.h"
#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {
namespace {

void CheckAxis(const SplineAxis& axis) {
  const bspline::Knots knots = axis.View();
  RequireSound(axis.degree >= 1 && axis.degree <= bspline::kMaxDegree && knots.PointCount() > axis.degree,
               "a spline has too few knots");
  RequireSound(knots.Ascend() && std::isnormal(axis.Range().Length()), "the knots of a spline do not ascend");
}

void CheckVertices(const std::vector<bspline::Homogeneous>& vertices, std::int64_t count) {
  RequireSound(std::ssize(vertices) == count, "the knots of a spline do not fit its vertices");
  for (const bspline::Homogeneous& vertex : vertices) {
    RequireSound(vertex.w > 0 && std::isfinite(vertex.w) && IsFinite(vertex.Cartesian()), "a vertex is no point");
  }
}

void MapVertices(std::vector<bspline::Homogeneous>& vertices, const Transform& map) {
  for (bspline::Homogeneous& vertex : vertices) vertex = bspline::Weighted(map.Point(vertex.Cartesian()), vertex.w);
}

// A step of a descent evaluates the surface with its second derivatives, whose cost grows with the vertices that a
// point combines. The steps of a bicubic surface are the unit in which the work budget is counted.
std::int32_t DescentStepCost(const SplineAxis& u, const SplineAxis& v) {
  constexpr int kBicubicVertices = 4 * 4;
  return std::max((u.degree + 1) * (v.degree + 1) / kBicubicVertices, 1);
}

// Where a search may go: round a closed surface, and perhaps beyond an open end by as much as the last span is long,
// which is as far as its polynomial can be trusted.
Domain SearchRange(const SplineAxis& axis, bool beyond_range) {
  const Domain range = axis.Range();
  if (axis.periodic || axis.closed) return {range, true};
  if (!beyond_range) return range;
  const double second = *std::ranges::upper_bound(axis.knots, range.low);
  const double last_but_one = *std::prev(std::ranges::lower_bound(axis.knots, range.high));
  return {{2 * range.low - second, 2 * range.high - last_but_one}, false};
}

// About five to a span: fewer pick the wrong turn of a screw thread.
std::vector<double> GridParameters(const SplineAxis& axis, std::size_t limit) {
  const std::vector<double> breaks = axis.Breaks();
  const std::vector<double> all = Subdivide(breaks, breaks.size() <= 3 ? 8 : std::min(axis.degree + 1, 5));
  if (all.size() <= limit) return all;
  std::vector<double> some;
  for (std::uint64_t i = 0; i < limit; ++i)
    some.push_back(all[static_cast<std::size_t>(i * (all.size() - 1) / (limit - 1))]);
  return some;
}

// The step towards the nearest point: Newton's where the squared distance is convex, else Gauss-Newton's. A parameter
// that stands at the end of its range and is pulled outward stays there.
Uv StepToNearest(const bspline::SurfaceJet& jet, const Vector& point, Uv uv, const Domain& us, const Domain& vs) {
  const Vector miss = point - jet[0][0];
  const Uv pull{miss.Dot(jet[1][0]), miss.Dot(jet[0][1])};
  double uu = jet[1][0].SquaredLength();
  double mixed = jet[1][0].Dot(jet[0][1]);
  double vv = jet[0][1].SquaredLength();

  const double curved_uu = uu - miss.Dot(jet[2][0]);
  const double curved_mixed = mixed - miss.Dot(jet[1][1]);
  const double curved_vv = vv - miss.Dot(jet[0][2]);
  if (curved_uu > 0 && curved_uu * curved_vv - curved_mixed * curved_mixed > 1e-4 * (uu * vv - mixed * mixed)) {
    uu = curved_uu;
    mixed = curved_mixed;
    vv = curved_vv;
  }

  const auto held = [](const Domain& range, double t, double towards) {
    return !range.periodic && (towards < 0 ? t <= range.low : t >= range.high);
  };
  const Uv alone{uu > 0 ? pull.u / uu : 0, vv > 0 ? pull.v / vv : 0};
  if (held(us, uv.u, pull.u)) return {0, alone.v};
  if (held(vs, uv.v, pull.v)) return {alone.u, 0};
  const double determinant = uu * vv - mixed * mixed;
  if (!(determinant > 1e-14 * uu * vv)) return uu > vv ? Uv{alone.u, 0} : Uv{0, alone.v};
  return {(pull.u * vv - pull.v * mixed) / determinant, (pull.v * uu - pull.u * mixed) / determinant};
}

SurfacePoint TaylorStep(const bspline::SurfaceJet& jet, Uv step) {
  const Vector du = jet[1][0] + jet[2][0] * step.u + jet[1][1] * step.v;
  const Vector dv = jet[0][1] + jet[1][1] * step.u + jet[0][2] * step.v;
  return {jet[0][0] + (jet[1][0] + du) * (step.u / 2) + (jet[0][1] + dv) * (step.v / 2), du, dv};
}

}  // namespace

std::vector<double> SplineAxis::Breaks() const {
  std::vector<double> breaks(knots.begin() + degree, knots.end() - degree);
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  return breaks;
}

BCurve::BCurve(Form form) : form_(std::move(form)) {
  CheckAxis(form_.axis);
  CheckVertices(form_.vertices, form_.axis.VertexCount());
}

CurvePoint BCurve::Evaluate(double t) const {
  const auto vertex = [this](int i) { return form_.vertices[static_cast<std::size_t>(i)]; };
  const bspline::CurveJet jet = bspline::CurveDerivatives(form_.axis.View(), Range().Reduce(t), 1, vertex);
  return {jet[0], jet[1]};
}

BCurvePtr BCurve::Mapped(const Transform& map) const {
  Form form = form_;
  MapVertices(form.vertices, map);
  return std::make_shared<BCurve>(std::move(form));
}

BSurface::BSurface(Form form) : form_(std::move(form)) {
  CheckAxis(form_.u);
  CheckAxis(form_.v);
  CheckVertices(form_.vertices, std::int64_t{form_.u.VertexCount()} * form_.v.VertexCount());
}

bspline::SurfaceJet BSurface::Derivatives(Uv uv, int order) const {
  const int row = form_.v.VertexCount();
  const auto vertex = [&](int i, int j) { return form_.vertices[static_cast<std::size_t>(i * row + j)]; };
  return bspline::SurfaceDerivatives(form_.u.View(), form_.v.View(), URange().Reduce(uv.u), VRange().Reduce(uv.v),
                                     order, order, vertex);
}

SurfacePoint BSurface::Evaluate(Uv uv) const {
  const bspline::SurfaceJet jet = Derivatives(uv, 1);
  return {jet[0][0], jet[1][0], jet[0][1]};
}

Clearance BSurface::Measure(const Vector& point, std::optional<Uv> seed) const {
  // The continued polynomial may curl back over the surface itself, so a search without a seed starts inside.
  const Foot foot = Descend(point, seed ? *seed : SearchGridFor(point).uv, true);
  return ClearanceAt(point, foot.uv, foot.point);
}

Uv BSurface::Invert(const Vector& point, std::optional<Uv> seed) const {
  return (seed ? Descend(point, *seed, false) : SearchGridFor(point)).uv;
}

SurfacePtr BSurface::Transformed(const Similarity& map) const {
  Form form = form_;
  MapVertices(form.vertices, map);
  return std::make_shared<BSurface>(std::move(form));
}

// Damped Newton iteration: a step that leads away is halved. The last step is taken on the Taylor polynomial, which
// spares an evaluation; over that distance it is off by less than kConvergence at any radius above 0.1 mm.
BSurface::Foot BSurface::Descend(const Vector& point, Uv uv, bool beyond_range) const {
  constexpr int kMaxSteps = 40;
  constexpr double kLastStep = 3e-7;
  const Domain us = SearchRange(form_.u, beyond_range);
  const Domain vs = SearchRange(form_.v, beyond_range);
  uv = {us.Confine(uv.u), vs.Confine(uv.v)};
  bspline::SurfaceJet jet = Derivatives(uv, 2);
  Uv step = StepToNearest(jet, point, uv, us, vs);

  const std::int32_t step_cost = DescentStepCost(form_.u, form_.v);
  for (int i = 0; i < kMaxSteps; ++i) {
    WorkBudget::SpendSteps(step_cost);
    if (!us.periodic) step.u = us.Confine(uv.u + step.u) - uv.u;
    if (!vs.periodic) step.v = vs.Confine(uv.v + step.v) - uv.v;
    const Uv next{us.Confine(uv.u + step.u), vs.Confine(uv.v + step.v)};
    const SurfacePoint predicted = TaylorStep(jet, step);
    if (!(Distance(predicted.position, jet[0][0]) > kLastStep)) return {next, predicted};

    const bspline::SurfaceJet next_jet = Derivatives(next, 2);
    if (Distance(next_jet[0][0], point) <= Distance(jet[0][0], point) + kConvergence) {
      uv = next;
      jet = next_jet;
      step = StepToNearest(jet, point, uv, us, vs);
    } else {
      step = {step.u / 2, step.v / 2};
    }
  }
  return {uv, {jet[0][0], jet[1][0], jet[0][1]}};
}

// Descends from the nearest few points of the grid.
BSurface::Foot BSurface::SearchGridFor(const Vector& point) const {
  constexpr int kMaxStarts = 4;
  constexpr double kNever = std::numeric_limits<double>::infinity();

  const Grid& grid = SearchGrid();
  std::vector<double> distances(grid.points.size());
  std::ranges::transform(grid.points, distances.begin(),
                         [&](const Vector& at) { return (at - point).SquaredLength(); });

  Foot best;
  double best_distance = kNever;
  for (int i = 0; i < kMaxStarts && best_distance > kResolution; ++i) {
    const auto start = static_cast<std::size_t>(std::ranges::min_element(distances) - distances.begin());
    distances[start] = kNever;
    const Foot foot = Descend(point, {grid.us[start / grid.vs.size()], grid.vs[start % grid.vs.size()]}, false);
    const double distance = Distance(foot.point.position, point);
    if (i == 0 || distance < best_distance) {
      best = foot;
      best_distance = distance;
    }
  }
  return best;
}

const BSurface::Grid& BSurface::SearchGrid() const {
  if (!grid_.points.empty()) return grid_;
  constexpr std::size_t kMaxPoints = 40000;
  constexpr std::size_t kMaxShortSide = 200;

  const bool u_is_short = form_.u.VertexCount() < form_.v.VertexCount();
  std::vector<double>& short_side = u_is_short ? grid_.us : grid_.vs;
  short_side = GridParameters(u_is_short ? form_.u : form_.v, kMaxShortSide);
  (u_is_short ? grid_.vs : grid_.us) = GridParameters(u_is_short ? form_.v : form_.u, kMaxPoints / short_side.size());

  // Each line of constant u is a curve in v whose vertices are combined once.
  const int row = form_.v.VertexCount();
  std::vector<bspline::Homogeneous> line(static_cast<std::size_t>(row));
  std::vector<Vector> points;
  points.reserve(grid_.us.size() * grid_.vs.size());
  for (const double u : grid_.us) {
    const int span = bspline::FindSpan(form_.u.View(), u);
    bspline::BasisRow basis;
    bspline::BasisValues(form_.u.View(), span, u, basis);
    for (int j = 0; j < row; ++j) {
      const auto vertex = [&](int i) { return form_.vertices[static_cast<std::size_t>(i * row + j)]; };
      line[static_cast<std::size_t>(j)] = bspline::Combine(basis, form_.u.degree, span, vertex);
    }
    for (const double v : grid_.vs) {
      points.push_back(
          bspline::CurvePoint(form_.v.View(), v, [&](int j) { return line[static_cast<std::size_t>(j)]; }));
    }
  }
  grid_.points = std::move(points);
  return grid_;
}

}  // namespace ostrel::kernel
