/*
 * Checks that the offset of a B-spline surface is approximated within a tolerance, in bounded
 * work, and that damaged input or a lack of memory gives null and a report instead of an
 * exception. Small builders make the basis surfaces from knots, control nets and weights, and
 * OffsetOf wraps them in records with the layer 9, which the result must inherit, and the id 12,
 * which the reports name as the face. ExpectOffset then measures a result against the points of
 * its basis at the same parameters. The allocation functions are replaced for the whole program,
 * and a shared countdown, idle while negative, makes one chosen allocation fail.
 */
#include "records/bridges/offset_surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

#include "ci/surfaces/s_nurbs.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/surfaces/surface_to_bspline.h"
#include "support/runtime_scopes.h"

namespace {

// While it is 0 or more, the allocation that it counts down to fails.
std::int64_t allocations_before_failure = -1;

}  // namespace

// With the countdown at 10, ten allocations succeed and the eleventh throws. The decrement that
// goes with the throw leaves -1, so the countdown disarms itself and just one allocation fails. A
// size of 0 asks for 1 byte, because malloc(0) may return null, which would look like a lack of
// memory.
void* operator new(std::size_t size) {
  if (allocations_before_failure >= 0 && allocations_before_failure-- == 0) throw std::bad_alloc();
  if (void* block = std::malloc(size > 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
// Blocks come from malloc, so both the plain and the sized form have to end in free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace ostrel {
namespace {

using testing::HasSubstr;

using Surface = Ref<st_b_spline_surface>;

struct WeightedPoint {
  double x, y, weight;
};

// The square root of one half is the cosine of 45 degrees, the weight that the middle point of a
// rational quadratic needs to trace an exact quarter circle. Two such quarters share the point (1,
// 0).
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
      // The profile's x is the distance from the axis and its y becomes z. With the radius 10, the
      // profile from (1, -2) to (1, 2) gives a cylinder of radius 10 between z = -20 and z = 20.
      net.back().push_back(Zel_Point3D(point.x * round.x, point.x * round.y, point.y) * radius);
      weights.back().push_back(point.weight * round.weight);
    }
  }
  return MakeBsplineSurface(std::move(along), {2, IntegerKnots(2, 2, 2)}, net, weights);
}

// The net spans 40 by 40. A bump of 0 makes it flat, and a weight step of 0 makes the weights
// equal; a step of 0.4 alternates 1 and 1.4 like a chessboard.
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

// A span for each millimetre, and bumps of half a millimetre a few millimetres apart: an offset by more than their
// radius needs more spans than the basis has.
Surface Bumpy(int spans) {
  PointGrid net(spans + 3);
  for (int i = 0; i < spans + 3; ++i) {
    for (int j = 0; j < spans + 3; ++j)
      net[i].push_back({1.0 * i, 1.0 * j, 0.5 * std::sin(i * 2.5) * std::cos(j * 2.1)});
  }
  return MakeBsplineSurface({3, IntegerKnots(3, spans, 1)}, {3, IntegerKnots(3, spans, 1)}, std::move(net), {});
}

Ref<st_offset_surface> OffsetOf(const Surface& basis, double distance) {
  auto offset = MakeRecord<st_offset_surface>();
  offset->basis_surface = st_new_surface_select(basis);
  offset->distance = distance;
  offset->header.layer = 9;
  offset->header.id = 12;
  return offset;
}

// The result keeps the parameters of its basis, so each of its points has a known foot point.
void ExpectOffset(const Surface& result, const Surface& basis, double distance, double tolerance) {
  ASSERT_TRUE(result);
  EXPECT_EQ(result->header.layer, 9);
  const auto offset = BsplineSurfaceToSNurbs(*result), foot = BsplineSurfaceToSNurbs(*basis);
  // Steps of a seventeenth reach both ends of the range, and over two equal spans they miss the
  // knot in the middle.
  for (int i = 0; i <= 17; ++i) {
    for (int j = 0; j <= 17; ++j) {
      const double u = std::lerp(offset->u_min(), offset->u_max(), i / 17.0);
      const double v = std::lerp(offset->v_min(), offset->v_max(), j / 17.0);
      ci::POINT on_offset, on_basis;
      ci::U_VECTEUR normal;
      offset->evalue(u, v, {&on_offset});
      foot->evalue_robuste(u, v, {.point = &on_basis, .normal = &normal});
      // The component along the normal is measured with its sign, so a result on the wrong side of
      // the basis fails too.
      ASSERT_NEAR(normal.xyz().Dot((on_offset - on_basis).xyz()), distance, tolerance) << u << ", " << v;
    }
  }
}

TEST(OffsetSurface, KeepsItsDistanceWithinTheTolerance) {
  const bspline::DistinctKnots clamped = IntegerKnots(3, 2, 1);
  // Nine single knots with 5 points make a cubic whose domain is 3 to 5, inside the range of its
  // knots.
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
  // A distance of -2 turns the radius 10 into 12, as the normals of this sphere point inwards. At
  // s = 0 and s = 1 a whole row of the net falls into one point, so a derivative vanishes there
  // and the normal cannot come from a plain cross product.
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
  // The cut may begin slightly outside the box, hence the wide margin.
  EXPECT_NEAR(part->u_knots.front(), 0.5, 0.051);

  // Three equal knots leave a domain without length.
  basis->u_knots.assign(3, 0.0);
  EXPECT_FALSE(ApproximateOffsetSurface(*OffsetOf(basis, 1)));
  EXPECT_FALSE(ApproximateOffsetSurface(*OffsetOf(nullptr, 1)));
}

// The first pass over a basis of 100 x 100 spans would take more than the allowance. One of 64 x 64 spans gets its
// first pass, and then needs more halving than the allowance leaves for a second when the distance is large.
TEST(OffsetSurface, WorkIsBoundedAndWhatDoesNotConvergeWithinItIsLeftOutWithAWarning) {
  const struct {
    int spans;
    double distance;
    bool made;
  } cases[] = {{100, 0.2, false}, {64, 1, false}, {64, 0.2, true}};
  for (const auto& [spans, distance, made] : cases) {
    SCOPED_TRACE(testing::Message() << spans << " spans, " << distance << " mm");
    const test::CapturedReports reports;
    const Surface basis = Bumpy(spans);
    const Surface result = ApproximateOffsetSurface(*OffsetOf(basis, distance));
    EXPECT_EQ(static_cast<bool>(result), made);
    if (made) {
      // 1e-5 of the shorter side.
      ExpectOffset(result, basis, distance, 1e-5 * (spans + 1));
      EXPECT_EQ(reports.ReadReport(), "");
    } else {
      EXPECT_THAT(reports.ReadReport(), HasSubstr("The offset surface of face 12 could not be approximated, or not "
                                                  "within the work allowed for it, and is left out."));
    }
  }
}

TEST(OffsetSurface, ABasisOrDistanceThatIsNoNumberIsRefused) {
  constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
  // Each case spoils a single value of an otherwise good surface. Infinity is refused with the
  // same report as NaN.
  const auto damaged = [](auto damage) {
    Surface basis = FreeForm(IntegerKnots(3, 2, 1), 3, 0.4);
    damage(*basis);
    return basis;
  };
  const std::pair<const char*, Ref<st_offset_surface>> cases[] = {
      {"point", OffsetOf(damaged([&](auto& basis) { basis.control_points_list[2][3].y = kNoNumber; }), 1)},
      {"weight", OffsetOf(damaged([](auto& basis) { basis.weights_data[1][1] = HUGE_VAL; }), 1)},
      {"knot", OffsetOf(damaged([&](auto& basis) { basis.v_knots[1] = kNoNumber; }), 1)},
      {"distance", OffsetOf(FreeForm(IntegerKnots(3, 2, 1), 3, 0), kNoNumber)},
  };
  for (const auto& [name, offset] : cases) {
    SCOPED_TRACE(name);
    const test::CapturedReports reports;
    EXPECT_FALSE(ApproximateOffsetSurface(*offset));
    EXPECT_THAT(reports.ReadReport(), HasSubstr("face 12 holds a value that is not a number, and is left out."));
  }
}

// One allocation fails, early or late in the work.
TEST(OffsetSurface, NoExceptionLeavesItWhenMemoryRunsOut) {
  // The input is built before the countdown is armed, so that just the allocations of the
  // conversion count.
  const Ref<st_offset_surface> offset = OffsetOf(FreeForm(IntegerKnots(3, 2, 1), 3, 0.4), 1);
  for (const std::int64_t allocations : {0, 1, 10, 100, 1'000}) {
    SCOPED_TRACE(allocations);
    const test::CapturedReports reports;
    Surface result;
    allocations_before_failure = allocations;
    EXPECT_NO_THROW(result = ApproximateOffsetSurface(*offset));
    // Disarmed before the checks, since these allocate as well and would fail if the conversion
    // had not used up the countdown.
    allocations_before_failure = -1;
    EXPECT_FALSE(result);
    EXPECT_THAT(reports.ReadReport(), HasSubstr("face 12 needs more memory than there is, and is left out."));
  }
}

}  // namespace
}  // namespace ostrel
