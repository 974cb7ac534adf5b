// Angles, frames, intersections and operators.

#include "records/vector_algebra.h"

#include "record_samples.h"

namespace ostrel::test {
namespace {

// The target starts as (7, 7, 7) to show what is written. With 2 dimensions, (3, 4, 100) has
// length 5, so x and y become 0.6 and 0.8 while z keeps its 7.
TEST(VectorAlgebra, NormalisesOnlyWhatHasALength) {
  Zel_Vector3D target{7, 7, 7};
  EXPECT_FALSE(st_normalize_direction({1e-9, 0, 0}, target));
  EXPECT_TRUE(st_normalize_direction({3, 4, 100}, target, 2));
  EXPECT_TRUE(IsAt(target, {0.6, 0.8, 7}));
}

TEST(VectorAlgebra, Angles) {
  const struct {
    // The expected angles are in turns. The signed one is negative for (-1, -1) and (1, -1), yet
    // straight down is 0.75 rather than -0.25, and the zero vector gives the same. The full one
    // gives a whole turn, not 0, for (1, 0).
    double x, y, signed_turns, full_turns;
  } cases[] = {{1, 0, 0, 1},       {0, 1, 0.25, 0.25},      {-1, 0, 0.5, 0.5},      {0, -1, 0.75, 0.75},
               {0, 0, 0.75, 0.75}, {-1, -1, -0.375, 0.625}, {1, -1, -0.125, 0.875}, {1, 1, 0.125, 0.125}};
  for (const auto& c : cases) {
    EXPECT_NEAR(st_vector_angle(c.x, c.y), c.signed_turns * kTwoPi, 1e-12) << c.x << ", " << c.y;
    EXPECT_NEAR(st_vector_angle_0_2pi(c.x, c.y), c.full_turns * kTwoPi, 1e-12) << c.x << ", " << c.y;
  }
  // The remainder takes the sign of the dividend: -7 is -3 * 2 - 1.
  EXPECT_DOUBLE_EQ(st_fmod(-7, 2), -1);
}

TEST(VectorAlgebra, AxesAreOrthonormalForEveryAxis) {
  for (const Zel_Vector3D& axis : {kUnitX, -kUnitX, kUnitZ, Zel_Vector3D(1, 2, 3)}) {
    const st_axes axes = st_build_axes(3, axis, std::nullopt);
    EXPECT_NEAR(axes.x.Length(), 1, 1e-12);
    EXPECT_TRUE(IsAt(axes.x.Cross(axes.y), Normalized(axis)));
    EXPECT_TRUE(IsAt(st_point_to_global(st_point_to_local({4, 5, 6}, {1, 1, 1}, axes), {1, 1, 1}, axes), {4, 5, 6}));
  }
  // The axis lies along X here, so X cannot serve as the x direction and Y is expected in its
  // place.
  EXPECT_TRUE(IsAt(st_build_axes(3, -kUnitX, std::nullopt).x, kUnitY));
  // In two dimensions y is (0, 5) turned a quarter to the left, at length 1; the 9 does not tilt
  // it.
  EXPECT_TRUE(IsAt(st_build_axes(2, kUnitX, Zel_Vector3D(0, 5, 9)).y, -kUnitX));
}

TEST(VectorAlgebra, LinesMeetUnlessParallelOrSkew) {
  const Ref<st_line> base = MakeLine({0, 0, 0}, {4, 0, 0});
  const auto meet = [&](const Zel_Point3D& a, const Zel_Point3D& b) {
    return st_line_intersection(*base, *MakeLine(a, b));
  };
  // Lines have no ends here: this one falls from (7, 1) to y = 0 at x = 6, beyond the points of
  // both.
  EXPECT_TRUE(IsAt(meet({7, 1, 0}, {8, 2, 0}).value(), {6, 0, 0}));
  EXPECT_TRUE(IsAt(meet({9, 0, 0}, {4, 0, 0}).value(), {4, 0, 0}));
  // A line whose two points coincide on the base still meets it, in that point.
  EXPECT_TRUE(IsAt(meet({2, 0, 0}, {2, 0, 0}).value(), {2, 0, 0}));
  EXPECT_FALSE(meet({0, 1, 0}, {4, 1, 0}));
  EXPECT_FALSE(meet({1, -1, 1}, {1, 1, 1}));
  // The foot of the perpendicular is at x = 9, past the end at 4, so 5 is the distance to the
  // endless line: the root of 3 * 3 + 4 * 4.
  EXPECT_DOUBLE_EQ(st_point_line_distance({9, 3, 4}, base->pnt, base->end_pnt), 5);
}

TEST(VectorAlgebra, ComposingLeavesTheOuterScaleOutOfTheOrigin) {
  st_transformation inner{.local_origin = {1, 0, 0}, .scale = 3};
  st_compose_transformation(kQuarterTurn, inner);
  // The inner origin (1, 0, 0) is turned to (0, 1, 0) and then moved. The outer scale of 2 would
  // have made y 22, but it only goes into the scale, 3 * 2 = 6.
  EXPECT_TRUE(IsAt(inner.local_origin, {10, 21, 30}));
  EXPECT_TRUE(IsAt(inner.axis2, -kUnitX));
  EXPECT_EQ(inner.scale, 6);
}

TEST(VectorAlgebra, IdentityTests) {
  EXPECT_TRUE(st_is_identity_transformation({}));
  EXPECT_FALSE(st_is_identity_transformation({.scale = 1.001}));
  EXPECT_FALSE(st_is_identity_transformation({.axis2 = -kUnitY}));
  // In two dimensions a shift along z does not count.
  EXPECT_TRUE(st_is_identity_transformation({.local_origin = {0, 0, 5}, .two_dimensional = true}));
  EXPECT_TRUE(st_is_identity_placement({.location = {1, 2, 3}}));
  EXPECT_FALSE(st_is_axis_aligned_placement({.location = {1, 2, 3}}));
  EXPECT_TRUE(st_is_axis_aligned_placement({.ref_direction = -kUnitX, .axis = -kUnitZ}));
  EXPECT_FALSE(st_is_axis_aligned_placement({.ref_direction = -kUnitX}));
}

TEST(VectorAlgebra, AMirrorDoesNotKeepTheOrientation) {
  Zel_Point3D a, b = kUnitX, c = kUnitY;
  EXPECT_TRUE(st_keeps_orientation(kQuarterTurn, a, b, c));
  // The points are passed by reference and come back transformed, so the next call starts from the
  // turned ones.
  EXPECT_TRUE(IsAt(b, QuarterTurned(kUnitX)));
  EXPECT_FALSE(st_keeps_orientation({.axis1 = -kUnitX}, a, b, c));
}

}  // namespace
}  // namespace ostrel::test
