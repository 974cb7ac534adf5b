#include "kernel/geometry/blend_surface.h"

#include <algorithm>
#include <cmath>

#include "kernel/error.h"
#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {
namespace {

// The step of the central differences along the spine, as a share of the radius. Supports are searched iteratively, so
// a smaller one would magnify their noise.
constexpr double kDifferenceStep = 1e-3;
// A support that is further than this from where the ball should touch it is touched elsewhere.
constexpr double kContactTolerance = 1e-5;

// The arc of a blend's cross-section, on the unit circle.
struct Arc {
  Arc(const Vector& from, const Vector& to)
      : start(from), across(Unit(Across(to, from))), angle(std::atan2(to.Dot(across), to.Dot(from))) {}

  Vector At(double v) const { return start * std::cos(v * angle) + across * std::sin(v * angle); }
  Vector DerivativeAt(double v) const { return (across * std::cos(v * angle) - start * std::sin(v * angle)) * angle; }

  Vector start;
  Vector across;
  double angle;
};

SurfacePoint OnRuling(const CurvePoint& centre, const BlendSurface::Contact& contact, double distance) {
  return {centre.position + contact.direction * distance, centre.derivative + contact.derivative * distance,
          contact.direction};
}

}  // namespace

Uv BlendSurface::SupportSeed(std::size_t side, double u) const {
  const std::vector<CurveSample>& samples = spine_->Samples();
  const double t = URange().Confine(u);
  auto sample = std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, t, {}, &CurveSample::t);
  if (t - (sample - 1)->t < sample->t - t) --sample;

  seeds_[side].resize(samples.size());
  std::optional<Uv>& seed = seeds_[side][static_cast<std::size_t>(sample - samples.begin())];
  if (!seed) seed = supports_[side]->Measure(sample->position).seed;
  return *seed;
}

BlendSurface::Contact BlendSurface::ContactAt(std::size_t side, const CurveFoot& centre) const {
  Require(supports_[side] != nullptr, PK_ERROR_missing_geom, "the blend has no support");
  WorkBudget::SpendStep();
  const Surface& support = *supports_[side];
  const Vector& position = centre.point.position;
  const Clearance nearest = support.MeasureAt(radius_, position, SupportSeed(side, centre.t));

  double sign = nearest.distance > 0 ? -1 : 1;
  if (std::abs(std::abs(nearest.distance) - radius_) > kContactTolerance) {
    // A ball can touch the far side of a torus's tube.
    const auto gap = [&](double towards) {
      return std::abs(support.Measure(position + nearest.normal * (towards * radius_), nearest.seed).distance);
    };
    if (gap(-sign) < gap(sign)) sign = -sign;
  }

  const double step = kDifferenceStep * radius_;
  const Vector along = Unit(centre.point.derivative) * step;
  const Vector turning =
      support.Measure(position + along, nearest.seed).normal - support.Measure(position - along, nearest.seed).normal;
  return {nearest.normal * sign, turning * (sign * centre.point.derivative.Length() / (2 * step))};
}

SurfacePoint BlendSurface::Evaluate(Uv uv) const {
  const CurveFoot centre{uv.u, spine_->Evaluate(uv.u)};
  if (radius_ == 0) return {centre.point.position, centre.point.derivative, {}};
  const Contact first = ContactAt(0, centre);
  const Contact second = ContactAt(1, centre);

  const auto outward_at = [&](double du) {
    return Arc(Unit(first.direction + first.derivative * du), Unit(second.direction + second.derivative * du)).At(uv.v);
  };
  const double du = kDifferenceStep * radius_ / centre.point.derivative.Length();
  const Vector outward_du = (outward_at(du) - outward_at(-du)) / (2 * du);
  const Arc arc(first.direction, second.direction);
  return {centre.point.position + arc.At(uv.v) * radius_, centre.point.derivative + outward_du * radius_,
          arc.DerivativeAt(uv.v) * radius_};
}

Vector BlendSurface::Normal(Uv uv) const { return Unit(Evaluate(uv).position - spine_->Evaluate(uv.u).position); }

// Beyond the ends of the spine the tube goes straight on.
Clearance BlendSurface::Measure(const Vector& point, std::optional<Uv> seed) const {
  const CurveFoot centre = spine_->Nearest(point, CurveSeed(seed));
  const Vector outward = Across(point - centre.point.position, Unit(centre.point.derivative));
  return {outward.Length() - radius_, Unit(outward), {centre.t, 0}};
}

Uv BlendSurface::Invert(const Vector& point, std::optional<Uv> seed) const {
  const CurveFoot centre = spine_->Nearest(point, CurveSeed(seed));
  if (radius_ == 0) return {centre.t, 0};
  const Arc arc(ContactAt(0, centre).direction, ContactAt(1, centre).direction);
  if (!(arc.angle > 0)) return {centre.t, 0};
  // Measured from the middle of the arc, so that both of its ends are far from the jump of the angle.
  const Vector outward = point - centre.point.position;
  return {centre.t,
          0.5 + std::atan2(outward.Dot(arc.DerivativeAt(0.5)) / arc.angle, outward.Dot(arc.At(0.5))) / arc.angle};
}

std::shared_ptr<const BlendSurface> BlendSurface::TransformedBlend(const Similarity& map) const {
  WorkBudget::SpendStep();
  std::array<SurfacePtr, 2> supports = supports_;
  for (SurfacePtr& support : supports) {
    if (support) support = support->Transformed(map);
  }
  return std::make_shared<BlendSurface>(spine_->Transformed(map), radius_ * map.scale, std::move(supports));
}

SurfacePoint BlendBound::Evaluate(Uv uv) const {
  const CurveFoot centre{uv.u, blend_->spine()->Evaluate(uv.u)};
  return OnRuling(centre.point, blend_->ContactAt(side_, centre), uv.v);
}

// The ruling is taken in the cross-section that holds the point. That is the nearest one for a point on the surface,
// and close enough beside it for an intersection to converge.
Clearance BlendBound::Measure(const Vector& point, std::optional<Uv> seed) const {
  const CurveFoot centre = blend_->spine()->Nearest(point, CurveSeed(seed));
  const BlendSurface::Contact contact = blend_->ContactAt(side_, centre);
  const double distance = (point - centre.point.position).Dot(contact.direction);
  return ClearanceAt(point, {centre.t, distance}, OnRuling(centre.point, contact, distance));
}

SurfacePtr BlendBound::Transformed(const Similarity& map) const {
  return std::make_shared<BlendBound>(blend_->TransformedBlend(map), side_);
}

}  // namespace ostrel::kernel
