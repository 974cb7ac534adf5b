#include "records/bridges/offset_surface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ci/surfaces/s_nurbs.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/surfaces/surface_to_bspline.h"

namespace ostrel {
namespace {

using Surface = Ref<st_b_spline_surface>;

struct WeightedPoint {
  double x, y, weight;
};

const double kCorner = std::sqrt(0.5);
const std::vector<WeightedPoint> kHalfCircle{{0, -1, 1}, {1, -1, kCorner}, {1, 0, 1}, {1, 1, kCorner}, {0, 1, 1}};

// The profile, in x and z, turned about z by half a turn.
Surface Turned(SurfaceDirection along, const std::vector<WeightedPoint>& profile, double radius) {
  PointGrid net;
  std::vector<std::vector<double>> weights;
  for (const WeightedPoint& point : profile) {
    net.emplace_back();
    weights.emplace_back();
    for (const WeightedPoint& round : kHalfCircle) {
      net.back().push_back(Zel_Point3D(point.x * round.x, point.x * round.y, point.y) * radius);
      weights.back().push_back(point.weight * round.weight);
    }
  }
  return MakeBsplineSurface(std::move(along), {2, IntegerKnots(2, 2, 2)}, net, weights);
}

Surface FreeForm(const bspline::DistinctKnots& knots, double bump, double weight_step) {
  PointGrid net(5);
  std::vector<std::vector<double>> weights(5);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      net[i].push_back({10.0 * i, 10.0 * j, bump * std::sin(i + 0.7 * j)});
      weights[i].push_back(1 + weight_step * ((i + j) % 2));
    }
  }
  return MakeBsplineSurface({3, knots}, {3, knots}, net, weights);
}

Ref<st_offset_surface> OffsetOf(const Surface& basis, double distance) {
  auto offset = MakeRecord<st_offset_surface>();
  offset->basis_surface = st_new_surface_select(basis);
  offset->distance = distance;
  offset->header.layer = 9;
  return offset;
}

// The result keeps the parameters of its basis, so each of its points has a known foot point.
void ExpectOffset(const Surface& result, const Surface& basis, double distance, double tolerance) {
  ASSERT_TRUE(result);
  EXPECT_EQ(result->header.layer, 9);
  const auto offset = BsplineSurfaceToSNurbs(*result), foot = BsplineSurfaceToSNurbs(*basis);
  for (int i = 0; i <= 17; ++i) {
    for (int j = 0; j <= 17; ++j) {
      const double u = std::lerp(offset->u_min(), offset->u_max(), i / 17.0);
      const double v = std::lerp(offset->v_min(), offset->v_max(), j / 17.0);
      ci::POINT on_offset, on_basis;
      ci::U_VECTEUR normal;
      offset->evalue(u, v, {&on_offset});
      foot->evalue_robuste(u, v, {.point = &on_basis, .normal = &normal});
      ASSERT_NEAR(normal.xyz().Dot((on_offset - on_basis).xyz()), distance, tolerance) << u << ", " << v;
    }
  }
}

TEST(OffsetSurface, KeepsItsDistanceWithinTheTolerance) {
  const bspline::DistinctKnots clamped = IntegerKnots(3, 2, 1);
  const bspline::DistinctKnots unclamped{{0, 1, 2, 3, 4, 5, 6, 7, 8}, std::vector(9, 1)};
  const std::pair<const char*, Surface> bases[] = {
      {"plane", FreeForm(clamped, 0, 0)},
      {"cylinder", Turned({1, IntegerKnots(1, 1, 1)}, {{1, -2, 1}, {1, 2, 1}}, 10)},
      {"free form", FreeForm(clamped, 3, 0)},
      {"rational free form", FreeForm(clamped, 3, 0.4)},
      {"unclamped", FreeForm(unclamped, 3, 0)},
  };
  for (const auto& [name, basis] : bases) {
    SCOPED_TRACE(name);
    // 1e-5 of the shorter side, which is about 40.
    for (const double distance : {1.5, -1.5})
      ExpectOffset(st_surface_to_bspline(OffsetOf(basis, distance)), basis, distance, 5e-4);
  }
}

TEST(OffsetSurface, OfASphereIsASphereUpToItsPoles) {
  const Surface result = ApproximateOffsetSurface(*OffsetOf(Turned({2, IntegerKnots(2, 2, 2)}, kHalfCircle, 10), -2));
  ASSERT_TRUE(result);
  const auto sphere = BsplineSurfaceToSNurbs(*result);
  for (const double s : {0.0, 0.01, 0.3, 0.99, 1.0}) {
    for (const double t : {0.0, 0.4, 1.0}) EXPECT_NEAR(sphere->point_normalise(s, t).xyz().Length(), 12, 3e-4) << s;
  }
}

TEST(OffsetSurface, IsCutToItsBoxAndIsNullForABasisThatDoesNotFit) {
  const Surface basis = FreeForm(IntegerKnots(3, 2, 1), 3, 0);
  const Surface part = st_surface_to_bspline_in_box(OffsetOf(basis, 1), ParameterBox{{0.5, 1.5}, {0, 2}});
  ExpectOffset(part, basis, 1, 5e-4);
  EXPECT_NEAR(part->u_knots.front(), 0.5, 0.051);

  basis->u_knots.assign(3, 0.0);
  EXPECT_FALSE(ApproximateOffsetSurface(*OffsetOf(basis, 1)));
  EXPECT_FALSE(ApproximateOffsetSurface(*OffsetOf(nullptr, 1)));
}

}  // namespace
}  // namespace ostrel
