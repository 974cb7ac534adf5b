// Curves and surfaces of every class: evaluation, derivatives, inversion, transformation and spline form.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/bcurve_maker.h"
#include "kernel/geometry/blend_surface.h"
#include "kernel/geometry/intersection_curve.h"
#include "kernel/geometry/offset_surface.h"
#include "kernel/geometry/profile_surfaces.h"
#include "kernel/geometry/sp_curve.h"
#include "kernel/geometry/work_budget.h"
#include "support/near_point.h"

namespace ostrel::kernel {
namespace {

using bspline::Weighted;
using std::make_shared;
using test::IsWithin;

const Frame kUpright({0, 0, 0}, kUnitZ, kUnitX);
const Frame kTilted({0.1, 0.2, 0.3}, {0, 0.6, 0.8}, kUnitX);
const Similarity kMotion = *Similarity::Of({{Vector(0, 2, 0), Vector(-1.2, 0, 1.6), Vector(1.6, 0, 1.2)}, {1, 2, 3}});

BCurvePtr Wave() {
  return make_shared<BCurve>(BCurve::Form{{3, {0, 0, 0, 0, 0.4, 1, 1, 1, 1}},
                                          {Weighted({1, 0, 0}), Weighted({1.3, 0, 0.3}, 2), Weighted({1.1, 0, 0.6}),
                                           Weighted({0.9, 0, 0.9}, 0.5), Weighted({1.2, 0, 1.2})},
                                          true});
}

// Unclamped, with its wrapped vertices, over 2 to 6.
BCurvePtr Ring() {
  return make_shared<BCurve>(BCurve::Form{{2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, true},
                                          {Weighted({1, 1, 0}), Weighted({-1, 1, 1}), Weighted({-1, -1, 0}),
                                           Weighted({1, -1, 0}), Weighted({1, 1, 0}), Weighted({-1, 1, 1})}});
}

SurfacePtr Dome() {
  BSurface::Form form{{2, {0, 0, 0, 1, 1, 1}}, {2, {0, 0, 0, 1, 1, 1}}, {}, true};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      form.vertices.push_back(Weighted({1.0 * i, 1.0 * j, i == 1 ? 0.3 * j : 0}, j == 1 ? 1.5 : 1));
  }
  return make_shared<BSurface>(form);
}

// Where a pipe of radius 0.6 along z meets one of radius 1 along x.
Vector OnSaddle(double angle) {
  const double y = 0.6 * std::sin(angle);
  return {0.6 * std::cos(angle), y, std::sqrt(1 - y * y)};
}

CurvePtr Saddle(bool closed) {
  IntersectionCurve::Chart chart{.base_parameter = 0.2, .base_scale = 1.5, .closed = closed};
  for (int i = 0; i <= (closed ? 8 : 4); ++i) chart.points.push_back(OnSaddle(i * kPi / 4));
  if (!closed) chart.start_terminator = OnSaddle(-1e-4);
  return make_shared<IntersectionCurve>(
      std::array<SurfacePtr, 2>{make_shared<Cone>(kUpright, 0.6), make_shared<Cone>(Frame({}, kUnitX, kUnitY), 1.0)},
      chart);
}

// A ball of radius 0.2 between a floor and a post of radius 1.
std::shared_ptr<const BlendSurface> Fillet() {
  return make_shared<BlendSurface>(
      make_shared<Conic>(Frame({0, 0, 0.2}, kUnitZ, kUnitX), 1.2), 0.2,
      std::array<SurfacePtr, 2>{make_shared<Cone>(kUpright, 1.0), make_shared<Plane>(kUpright)});
}

std::map<std::string, SurfacePtr> EverySurface() {
  return {
      {"plane", make_shared<Plane>(kTilted)},
      {"cylinder", make_shared<Cone>(kTilted, 0.5)},
      {"cone", make_shared<Cone>(kTilted, 0.5, 0.6, 0.8)},
      {"sphere", make_shared<Torus>(kTilted, 0.0, 0.5)},
      {"torus", make_shared<Torus>(kTilted, 1.0, 0.3)},
      {"lemon", make_shared<Torus>(kTilted, -0.2, 1.0)},
      {"spline", Dome()},
      {"offset", make_shared<OffsetSurface>(Dome(), -0.1)},
      {"swept", make_shared<SweptSurface>(Wave(), Vector(0, 0.8, 0.6))},
      {"spun", make_shared<SpunSurface>(Wave(), Wave()->Range(), Vector(), kUnitZ)},
      {"spun line",
       make_shared<SpunSurface>(make_shared<Line>(kUnitX, Vector(0, 0.6, 0.8)), kUnbounded, Vector(), kUnitZ)},
      {"blend", Fillet()},
      {"blend bound", make_shared<BlendBound>(Fillet(), 0)},
  };
}

std::map<std::string, CurvePtr> EveryCurve() {
  // It has a corner.
  const BCurve::Form in_uv{
      {1, {0, 0, 0.5, 1, 1}}, {Weighted({0, 0, 0}), Weighted({1, 0.5, 0}), Weighted({2, 0, 0})}, false, true};
  return {
      {"line", make_shared<Line>(Vector(1, 2, 3), Vector(0, 0.6, 0.8))},
      {"circle", make_shared<Conic>(kTilted, 0.5)},
      {"ellipse", make_shared<Conic>(kTilted, 0.9, 0.2)},
      {"spline", Wave()},
      {"periodic spline", Ring()},
      {"intersection", Saddle(true)},
      {"sp-curve", make_shared<SpCurve>(make_shared<Cone>(kTilted, 0.5), make_shared<BCurve>(in_uv))},
  };
}

TEST(Surfaces, DerivativesNormalsAndInversionAgreeWithThePoints) {
  constexpr double kStep = 1e-5;
  for (const auto& [name, surface] : EverySurface()) {
    for (const Uv uv : {Uv{0.3, 0.6}, Uv{0.85, 0.15}}) {
      SCOPED_TRACE(name);
      const Surface& tested = *surface;
      const auto point = [&](double du, double dv) { return tested.Evaluate({uv.u + du, uv.v + dv}).position; };
      const SurfacePoint at = tested.Evaluate(uv);
      EXPECT_THAT(at.du, IsWithin(1e-6, (point(kStep, 0) - point(-kStep, 0)) / (2 * kStep)));
      EXPECT_THAT(at.dv, IsWithin(1e-6, (point(0, kStep) - point(0, -kStep)) / (2 * kStep)));
      const Vector normal = Unit(at.du.Cross(at.dv));
      EXPECT_THAT(tested.Normal(uv), IsWithin(1e-6, normal));

      const Uv found = tested.Invert(at.position);
      EXPECT_THAT(Vector(found.u, found.v, 0), IsWithin(1e-8, Vector(uv.u, uv.v, 0)));
      const Clearance behind = tested.Measure(at.position - normal * 1e-3);
      EXPECT_NEAR(behind.distance, -1e-3, 1e-8);
      EXPECT_THAT(behind.normal, IsWithin(name == "blend bound" ? 1e-2 : 1e-6, normal));

      const Uv factor = tested.ParameterScale(kMotion.scale);
      EXPECT_THAT(tested.Transformed(kMotion)->Evaluate({uv.u * factor.u, uv.v * factor.v}).position,
                  IsWithin(1e-9, kMotion.Point(at.position)));
    }
  }
}

TEST(Surfaces, ABlendRunsFromOneSupportToTheOther) {
  EXPECT_THAT(Fillet()->Evaluate({0, 0}).position, IsWithin(1e-12, Vector(1, 0, 0.2)));
  EXPECT_THAT(Fillet()->Evaluate({0, 1}).position, IsWithin(1e-12, Vector(1.2, 0, 0)));

  // A ball that rolls on a cliff edge, and round the tube of a torus, which it touches from within.
  const auto spine = make_shared<Conic>(Frame({0, 0, 0.05}, kUnitZ, kUnitX), 1.0);
  const auto cliff = make_shared<BlendSurface>(make_shared<Conic>(Frame({0, 0, 0.05}, kUnitZ, kUnitX), 1.25), 0.0,
                                               std::array<SurfacePtr, 2>{});
  const BlendSurface blend(spine, 0.25, {cliff, make_shared<Torus>(kUpright, 1.0, 0.2)});
  EXPECT_THAT(blend.Evaluate({0, 0}).position, IsWithin(1e-12, Vector(1.25, 0, 0.05)));
  EXPECT_THAT(blend.Evaluate({0, 1}).position, IsWithin(1e-12, Vector(1, 0, -0.2)));
}

TEST(Curves, DerivativesAndInversionAgreeWithThePoints) {
  constexpr double kStep = 1e-5;
  for (const auto& [name, curve] : EveryCurve()) {
    for (const double share : {0.13, 0.50002, 0.97}) {
      SCOPED_TRACE(name);
      const double t = curve->Range().At(share);
      const CurvePoint at = curve->Evaluate(t);
      EXPECT_THAT(
          at.derivative,
          IsWithin(1e-6, (curve->Evaluate(t + kStep).position - curve->Evaluate(t - kStep).position) / (2 * kStep)));
      EXPECT_NEAR(curve->Nearest(at.position).t, t, 1e-8);
      EXPECT_THAT(curve->Transformed(kMotion)->Evaluate(t * curve->ParameterScale(kMotion.scale)).position,
                  IsWithin(1e-9, kMotion.Point(at.position)));
    }
  }
}

TEST(Curves, AnIntersectionLiesOnBothSurfacesAndIsSmoothAtItsChartPoints) {
  const CurvePtr saddle = Saddle(false);
  const std::vector<double> breaks = saddle->Breaks();
  EXPECT_THAT(saddle->Evaluate(breaks[0]).position, IsWithin(1e-12, OnSaddle(-1e-4)));
  EXPECT_EQ(breaks[1], 0.2);
  EXPECT_NEAR(breaks[2] - breaks[1], 1.5 * Distance(OnSaddle(0), OnSaddle(kPi / 4)), 1e-12);
  EXPECT_THAT(saddle->Evaluate(breaks[2] - 1e-9).derivative, IsWithin(1e-7, saddle->Evaluate(breaks[2]).derivative));
  for (const double t : Subdivide(breaks, 3)) {
    const Vector point = saddle->Evaluate(t).position;
    EXPECT_THAT(point, IsWithin(1e-8, OnSaddle(std::atan2(point.y, point.x))));
  }
}

TEST(Curves, AnIntersectionWithABlendBoundIsTheLineOfContact) {
  IntersectionCurve::Chart chart;
  for (const double angle : {0.0, 0.6, 1.2}) chart.points.push_back(kUpright.Radial(angle) * 1.2);
  const IntersectionCurve contact({make_shared<BlendBound>(Fillet(), 1), make_shared<Plane>(kUpright)}, chart);
  EXPECT_THAT(contact.Evaluate(contact.Range().At(0.25)).position, IsWithin(1e-10, kUpright.Radial(0.3) * 1.2));
}

TEST(Curves, WorkIsBounded) {
  const CurvePtr saddle = Saddle(true);
  std::int32_t allowance = 20;
  const WorkBudget budget(allowance);
  EXPECT_THROW(BCurveMaker().Make(saddle, saddle->Range(), {}), Error);
}

TEST(Curves, ASessionThatHasSpentItsWorkGivesTheLeastToEachLaterCall) {
  std::int32_t allowance = WorkBudget::kFullAllowance;
  std::int64_t spent = WorkBudget::kSessionAllowance - 10;
  const auto spend = [&](int steps) {
    const WorkBudget budget(allowance, &spent);
    for (int step = 0; step < steps; ++step) WorkBudget::SpendStep();
  };
  spend(5);
  EXPECT_EQ(allowance, WorkBudget::kFullAllowance);
  spend(20);
  EXPECT_EQ(spent, WorkBudget::kSessionAllowance + 15);
  EXPECT_LT(allowance, WorkBudget::kFullAllowance / 4);
  EXPECT_THROW(spend(WorkBudget::kFullAllowance / 4), Error);
}

// A step on a surface of high degree costs as much as several on a bicubic one, so that the budget bounds the time.
TEST(Surfaces, WorkOnASurfaceOfHighDegreeCountsForMore) {
  const auto flat = [](int degree) {
    std::vector<double> knots(static_cast<std::size_t>(degree + 1), 0.0);
    knots.resize(knots.size() * 2, 1.0);
    BSurface::Form form{{degree, knots}, {degree, knots}, {}, false};
    for (int i = 0; i <= degree; ++i) {
      for (int j = 0; j <= degree; ++j) form.vertices.push_back(Weighted({1.0 * i / degree, 1.0 * j / degree, 0}));
    }
    return make_shared<BSurface>(form);
  };
  const Vector above(0.7, 0.2, 0.5);
  for (const int degree : {3, 9}) {
    std::int32_t allowance = 3;
    const WorkBudget budget(allowance);
    if (degree == 3) {
      EXPECT_NEAR(flat(degree)->Measure(above, Uv{0.5, 0.5}).distance, 0.5, 1e-9);
    } else {
      EXPECT_THROW(flat(degree)->Measure(above, Uv{0.5, 0.5}), Error);
    }
  }
}

TEST(BCurveMaker, FollowsEveryCurveAlsoAcrossItsSeam) {
  for (const auto& [name, curve] : EveryCurve()) {
    for (const bool rational : {true, false}) {
      SCOPED_TRACE(name);
      const Domain range = curve->Range();
      const Interval interval =
          range.periodic ? Interval{range.At(-0.3), range.At(0.55)} : Interval{range.At(0.3), range.At(0.7)};
      const auto [made, exact] = BCurveMaker().Make(curve, interval, {.rational = rational});
      const BCurve::Form& form = made->form();
      EXPECT_EQ(exact, name == "line" || name == "periodic spline" ||
                           (rational && name != "intersection" && name != "sp-curve"));
      EXPECT_TRUE(rational || !form.rational);
      EXPECT_THAT(form.vertices.front().Cartesian(), IsWithin(1e-9, curve->Evaluate(interval.low).position));
      EXPECT_THAT(form.vertices.back().Cartesian(), IsWithin(1e-9, curve->Evaluate(interval.high).position));

      const bool keeps_parameter = !exact || (name != "circle" && name != "ellipse");
      for (const double t : Subdivide({interval.low, interval.high}, 37)) {
        const Vector point = made->Evaluate(t).position;
        const CurvePoint expected = keeps_parameter ? curve->Evaluate(t) : curve->Nearest(point).point;
        EXPECT_THAT(point, IsWithin(exact ? 1e-10 : 1.2e-7, expected.position));
      }
    }
  }
}

TEST(BCurveMaker, RefusesAnIntervalThatIsNotOnTheCurve) {
  const std::map<std::string, CurvePtr> curves = EveryCurve();
  for (const auto& [name, interval] : std::vector<std::pair<std::string, Interval>>{{"spline", {0.5, 0.5}},
                                                                                    {"spline", {0.7, 0.2}},
                                                                                    {"spline", {0.5, 1.1}},
                                                                                    {"circle", {0, 7}},
                                                                                    {"circle", {0, NAN}},
                                                                                    {"line", kUnbounded}}) {
    EXPECT_THROW(BCurveMaker().Make(curves.at(name), interval, {}), Error) << name << " to " << interval.high;
  }
}

}  // namespace
}  // namespace ostrel::kernel
