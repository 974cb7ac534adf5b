// Curves as polylines, and composite curves as contours.
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/curves/discretisation.h"
#include "records/geometry/curves/reversal.h"
#include "shapes.h"
#include "support/runtime_scopes.h"

namespace ostrel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using P = Zel_Point3D;

// Turns curves into polylines, by fixed rules and by adaptive refinement, and then repairs,
// measures and flattens composite curves. Shapes come from small builders, and the results are
// checked by point count, by exact end points or by distance from the true curve. The composite
// operations for chaining, gaps and reversal change their argument in place, so those tests build
// a fresh path for each case.
TEST(Discretisation, FixedRules) {
  const auto circle = st_new_curve_select(st_new_circle_xy(1, 2, 3));
  circle->header.layer = 7;
  const auto polygon = st_curve_to_polyline(circle);
  ASSERT_THAT(polygon->points, SizeIs(14));
  EXPECT_EQ(polygon->points[3], P(1, 5, 0));
  EXPECT_EQ(polygon->points.back(), P(4, 2, 0));
  EXPECT_EQ(polygon->header.layer, 7);

  auto ellipse = TiltedEllipse();
  ellipse->position = {{}, kUnitY};
  ellipse->semi_axis_1 = 100;
  const auto outline = st_curve_to_polyline(ellipse);
  EXPECT_GT(outline->points.size(), 151u);
  // The first semi-axis, 100, lies along Y, so x is divided by 2 and y by 100; the point (0, 100)
  // gives exactly 1.
  for (const P& p : outline->points) EXPECT_NEAR(std::hypot(p.x / 2, p.y / 100), 1, 1e-12);

  const auto arc = st_curve_to_polyline(Trimmed(TiltedHyperbola(), -1, 1));
  ASSERT_THAT(arc->points, SizeIs(50));
  EXPECT_EQ(arc->points.back(), HyperbolaPoint(*TiltedHyperbola(), 1));
  // An untrimmed hyperbola has no finite extent. The result is an empty polyline, not a null one.
  EXPECT_THAT(st_curve_to_polyline(TiltedHyperbola())->points, SizeIs(0));

  const ScopedConfig config;
  config->transformation.discretisation = 5;
  EXPECT_EQ(st_curve_to_polyline(Wave())->points.at(3), *st_evaluate_curve(Wave(), 3));
}

TEST(Discretisation, AdaptiveSamplingKeepsItsToleranceWithinItsLimits) {
  const auto circle = st_new_circle_xy(0, 0, 10);
  const auto points = st_curve_to_polyline_sampled(circle, 0.001, FlatnessTest::MidpointDeviation)->points;
  // Nine spans of 40 degrees, each halved five times, make 288 chords. At 1.25 degrees a chord of
  // radius 10 deviates by about 0.0006, within 0.001; one halving fewer would leave about 0.0024.
  EXPECT_THAT(points, SizeIs(9 * 32 + 1));
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GT(((points[i - 1] + points[i]) / 2).Length(), 10 - 0.001);
  // A zero tolerance is not met on a circle, so refinement stops at its depth limit: seven
  // halvings, 128 chords per span.
  EXPECT_THAT(st_curve_to_polyline_sampled(circle, 0, FlatnessTest::Collinearity)->points, SizeIs(9 * 128 + 1));

  const double ends[] = {0, 1};
  const auto parabola = [](double t) { return P(t, t * t, 0); };
  // No deviation can fall below -1, so the cap of 5000 points is what ends this run.
  EXPECT_THAT(SampleAndRefine(parabola, ends, 0, -1, FlatnessTest::MidpointDeviation), SizeIs(5000));

  const auto zigzag = Wave(ZEL_TYPE_UNIFORM_CURVE);
  zigzag->degree = 1;
  // A curve of degree 1 is its own control polygon, and its straight spans must gain no extra
  // points.
  EXPECT_EQ(st_curve_to_polyline_sampled(zigzag, 0.001, FlatnessTest::Collinearity)->points,
            zigzag->control_points_list);
}

TEST(Discretisation, CompositeIsChainedAndSkipsWhatDoesNotConvert) {
  const auto path = Composite({TiltedHyperbola(), MakeLine({0, 0, 0}, {10, 0, 0}), MakeLine({1, 1, 0}, {10, 0, 0})});
  // The hyperbola is skipped. The second line runs from (1, 1, 0) to (10, 0, 0), so it is taken
  // backwards and the shared point appears once.
  EXPECT_THAT(st_curve_to_polyline(path)->points, ElementsAre(P(0, 0, 0), P(10, 0, 0), P(1, 1, 0)));
  EXPECT_THAT(st_curve_to_polyline(Composite({TiltedHyperbola()}))->points, SizeIs(0));
}

TEST(CompositeCurve, ChainingMendsEveryMixOfDirections) {
  for (const auto chain : {st_chain_composite_curve, st_chain_composite_curve_3d}) {
    for (const std::size_t count : {2, 3, 4}) {
      for (unsigned reversed = 0; reversed < 1u << count; ++reversed) {
        const auto path = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
        // The full outline has four sides and is closed; keeping the first two or three leaves it
        // open, hence the last expectation.
        path->segments.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
          // Bit i of the mask reverses segment i: with three segments, mask 5 turns the first and
          // the last.
          if (reversed >> i & 1) st_reverse_curve(path->segments[i]);
        }
        chain(*path);
        for (std::size_t i = 1; i < count; ++i) {
          EXPECT_EQ(st_curve_end_point(path->segments[i - 1]), st_curve_start_point(path->segments[i])) << reversed;
        }
        EXPECT_EQ(st_is_closed_composite_curve(*path, 1e-6), count == 4);
      }
    }
  }
}

TEST(CompositeCurve, GapsAreFilledInPlace) {
  const ScopedConfig config;
  config->catia_v5.add_segment_in_layer = 9;
  const auto open = [] { return Composite({MakeLine({0, 0, 0}, {1, 0, 0}), MakeLine({1, 0, 1}, {1, 1, 0})}); };
  const auto closed = open();
  // There are two gaps, one of length 1 in z between the lines and one from (1, 1, 0) back to the
  // start. Each gets a filler, so two segments become four.
  st_close_composite_curve_gaps(*closed, 1e-7);
  ASSERT_THAT(closed->segments, SizeIs(4));
  EXPECT_TRUE(st_is_closed_composite_curve(*closed, 0));
  EXPECT_EQ(HeldAs<st_b_spline_curve>(closed->segments[1]->parent_curve)->header.layer, 9);

  const auto bridged = open();
  bridged->segments.insert(bridged->segments.begin() + 1, st_new_composite_curve_segment());
  st_remove_null_segments(*bridged);
  // Bridging fills the inner gap only, giving three segments with the original second line last.
  // The empty segment must be removed beforehand.
  st_bridge_composite_curve_gaps(*bridged);
  ASSERT_THAT(bridged->segments, SizeIs(3));
  EXPECT_EQ(bridged->segments[2]->parent_curve->kind(), ZEL_TYPE_LINE);
}

TEST(CompositeCurve, AreaIsNegativeCounterClockwise) {
  const auto square = Polygon({{0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
  square->segments.erase(square->segments.begin());
  // The side at y = 1 has been erased. Summing y times dx over the other three sides gives -2;
  // closing the contour with the missing side adds 1, for -1.
  EXPECT_DOUBLE_EQ(st_composite_curve_area(*square), -1);
  st_reverse_curve(square);
  EXPECT_DOUBLE_EQ(st_composite_curve_area_exact(*square), 1);
  // The closing side is used for the sum only and is not added to the curve.
  EXPECT_THAT(square->segments, SizeIs(3));

  const auto circle = st_new_circle_xy(0, 50, 1);
  EXPECT_NEAR(st_composite_curve_area(*Composite({circle})), -kPi, 0.01);
  EXPECT_NEAR(st_composite_curve_area(*Composite({Trimmed(circle, 0, kPi)})), -kPi / 2, 0.1);
  EXPECT_NEAR(st_composite_curve_area_exact(*Composite({circle})), -4, 1e-9);
  const auto part = Composite({Trimmed(Wave(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS), 0, 2)});
  EXPECT_NEAR(st_composite_curve_area_exact(*Composite({Trimmed(Wave(), 0, 2)})), st_composite_curve_area(*part), 0.3);
}

TEST(CompositeCurve, FlatteningSharesNestedSegments) {
  const auto triangle = Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Null means there was nothing nested to flatten.
  EXPECT_FALSE(st_flatten_composite_curve(*triangle));
  const auto flat = st_flatten_composite_curve(*Composite({Wave(), Composite({triangle})}));
  ASSERT_THAT(flat->segments, SizeIs(4));
  // The segments are the same records, not copies, so a change made through the flat curve also
  // reaches the triangle.
  EXPECT_EQ(flat->segments[3], triangle->segments[2]);
}

}  // namespace
}  // namespace ostrel::test
