// Splines in the forms that draw alike in AutoCAD and LibreCAD: one that lies on one line, such as an arc that a view
// sees edge-on, as the line that it covers, and a quadratic one as the same curve of degree 3.
#include <cmath>
#include <string>
#include <utility>

#include "dxf/writer_fixture.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "support/dxf_splines.h"
#include "support/near_point.h"

namespace ostrel::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using SplineFormsTest = WriterTest;

auto IsAt(const Zel_Point3D& point) { return Pointwise(DoubleNear(1e-9), DxfPoint{point.x, point.y, point.z}); }

// One span over [start, end].
Ref<st_b_spline_curve> Bezier(Points points, std::vector<double> weights, double start = 0, double end = 1) {
  Ref<st_b_spline_curve> spline = st_new_b_spline_curve(ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS);
  spline->degree = static_cast<int>(points.size()) - 1;
  spline->knots = {start, end};
  spline->knot_multiplicities = {spline->degree + 1, spline->degree + 1};
  spline->control_points_list = std::move(points);
  spline->weights_data = std::move(weights);
  return spline;
}

// The arc of radius 10 from -30 to 60 degrees, as a rational quadratic, seen from the side: each control point lands
// at its x on the line through `base` along `along`. The arc reaches x = 10 between its ends, at 8.66 and 5.
Ref<st_b_spline_curve> ArcSeenEdgeOn(const Zel_Point3D& base, const Zel_Vector3D& along) {
  const double half_sweep = kPi / 4;
  const double start = -kPi / 6;
  Points points;
  for (const double turn : {0.0, 1.0, 2.0}) {
    const double reach = turn == 1.0 ? 10 / std::cos(half_sweep) : 10;
    points.push_back(base + along * (reach * std::cos(start + turn * half_sweep)));
  }
  return Bezier(points, {1, std::cos(half_sweep), 1}, 0.2, 0.9);
}

// x = 12 t (1 - t) + 4 t^2 turns back at t = 3/4, where x is 4.5.
Ref<st_b_spline_curve> Overshooting() { return Bezier({{0, 0, 0}, {6, 0, 0}, {4, 0, 0}}, {1, 1, 1}); }

TEST_F(SplineFormsTest, ASplineOnOneLineIsTheLineThatItCovers) {
  const Zel_Vector3D slant{0.6, 0.8, 0};
  const Ref<st_b_spline_curve> reversed = Bezier({{4, 0, 0}, {6, 0, 0}, {0, 0, 0}}, {1, 1, 1});
  const std::pair<Ref<st_b_spline_curve>, std::pair<Zel_Point3D, Zel_Point3D>> cases[] = {
      // From the extreme nearer to the start to the other: the turn lies beyond the end.
      {ArcSeenEdgeOn({0, 3, 0}, kUnitX), {{10, 3, 0}, {5, 3, 0}}},
      {ArcSeenEdgeOn({1, 1, 2}, slant), {Zel_Point3D{1, 1, 2} + slant * 10, Zel_Point3D{1, 1, 2} + slant * 5}},
      {Overshooting(), {{0, 0, 0}, {4.5, 0, 0}}},
      {reversed, {{4.5, 0, 0}, {0, 0, 0}}},
      {Bezier({{0, 0, 0}, {2, 1, 0}, {2, 1, 0}, {8, 4, 0}}, {1, 0.5, 2, 1}), {{0, 0, 0}, {8, 4, 0}}},
  };
  for (const auto& [spline, ends] : cases) {
    const DxfRecord line = WriteOne(spline);
    ASSERT_EQ(line.type, "LINE");
    EXPECT_THAT(line.Point(10), IsAt(ends.first));
    EXPECT_THAT(line.Point(11), IsAt(ends.second));
  }
}

TEST_F(SplineFormsTest, TheLineKeepsTheLookAndACutCoversOnlyItsPart) {
  const DxfRecord line = WriteOne(Look(st_new_curve_select(Trimmed(Overshooting(), 0, 0.5)), 7, kRed, 2));
  ASSERT_EQ(line.type, "LINE");
  EXPECT_EQ(line.Text(8), "7");
  EXPECT_EQ(line.Int(62), kRed);
  EXPECT_EQ(line.Text(6), "DASHED");
  EXPECT_THAT(line.Point(10), IsAt({0, 0, 0}));
  EXPECT_THAT(line.Point(11), IsAt({4, 0, 0}));
}

TEST_F(SplineFormsTest, ASplineThatLeavesItsLineStaysASpline) {
  const Ref<st_b_spline_curve> bulging = ArcSeenEdgeOn({0, 0, 0}, kUnitX);
  bulging->control_points_list[1].y = 1e-4;
  EXPECT_EQ(WriteOne(bulging).type, "SPLINE");
  EXPECT_EQ(WriteOne(Spline()).type, "SPLINE");
}

TEST_F(SplineFormsTest, AQuadraticSplineIsTheSameCurveOfDegreeThree) {
  // Two quarters of the unit circle, joined smoothly at (0, 1).
  const double diagonal = std::sqrt(0.5);
  const Ref<st_b_spline_curve> half = Bezier({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, diagonal, 1});
  half->control_points_list.insert(half->control_points_list.end(), {{-1, 1, 0}, {-1, 0, 0}});
  half->weights_data.insert(half->weights_data.end(), {diagonal, 1});
  half->knots = {0, 1, 2};
  half->knot_multiplicities = {3, 2, 3};

  const DxfRecord entity = WriteOne(half);
  ASSERT_EQ(entity.type, "SPLINE");
  const st_b_spline_curve cubic = SplineOf(entity);
  EXPECT_EQ(cubic.degree, 3);
  for (const double t : {0.0, 0.3, 1.0, 1.5, 2.0}) {
    const Zel_Point3D point = st_evaluate_bspline_curve(cubic, t).value().point;
    const Zel_Point3D expected = st_evaluate_bspline_curve(*half, t).value().point;
    EXPECT_THAT(point, IsWithin(1e-9, expected));
    EXPECT_NEAR(Distance(point, {}), 1, 1e-9);
  }
}

}  // namespace
}  // namespace ostrel::test
