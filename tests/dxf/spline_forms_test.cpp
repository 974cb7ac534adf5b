// Splines in the forms that draw alike in AutoCAD and LibreCAD: one that lies on one line, such as an arc that a view
// sees edge-on, as the line that it covers, and a quadratic one as the same curve of degree 3; either the same curve
// as the spline, whatever its knots.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dxf/writer_fixture.h"
#include "records/bridges/kit_curves.h"
#include "records/bridges/spline_records.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/curves/control_points.h"
#include "support/dxf_splines.h"
#include "support/near_point.h"
#include "support/spline_builders.h"
#include "support/spline_samples.h"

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

// The curve over its domain, where all its basis functions are there, and the knots inside.
struct Domain {
  explicit Domain(const st_b_spline_curve& spline) : data(ToSplineData(spline)) {
    const std::vector<double> flat = bspline::FittingKnots(data.knots, data.degree, data.points.size()).value();
    const bspline::Knots knots{flat, data.degree};
    start = knots.Start();
    end = knots.End();
    parameters = Samples(start, end, 300);
    for (const double knot : data.knots.values) {
      if (start < knot && knot < end) parameters.push_back(knot);
    }
  }

  Zel_Point3D At(double t) const { return PointOf(data, t); }

  bspline::CurveData data;
  double start, end;
  std::vector<double> parameters;
};

// How far the entity written strays from the spline, at most: a SPLINE parameter by parameter, a LINE from the
// spline's ends and from the spline's points on their way.
double Straying(const DxfRecord& entity, const st_b_spline_curve& spline) {
  const Domain original(spline);
  double most = 0;
  if (entity.type == "LINE") {
    const auto [x1, y1, z1] = entity.Point(10);
    const auto [x2, y2, z2] = entity.Point(11);
    const Zel_Point3D start{x1, y1, z1}, end{x2, y2, z2};
    most = std::max(Distance(start, original.At(original.start)), Distance(end, original.At(original.end)));
    for (const double t : original.parameters) {
      const Zel_Point3D point = original.At(t);
      const double along = std::clamp((point - start).Dot(end - start) / (end - start).SquaredLength(), 0.0, 1.0);
      most = std::max(most, Distance(point, start + (end - start) * along));
    }
    return most;
  }
  const Domain written(SplineOf(entity));
  most = std::max(std::abs(written.start - original.start), std::abs(written.end - original.end));
  for (const double t : original.parameters) most = std::max(most, Distance(written.At(t), original.At(t)));
  return most;
}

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
      // Not clamped: x = 1 - 28 t + 35.5 t^2 over the first span, which starts at 1 and turns back at -321/71, though
      // the first control point lies nearer the far end, 30.
      {WithKnots({0, 1, 2, 3, 4, 5, 6}, {{15, 0, 0}, {-13, 0, 0}, {30, 0, 0}, {30, 0, 0}}),
       {{-321.0 / 71, 0, 0}, {30, 0, 0}}},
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

TEST_F(SplineFormsTest, EverySplineIsWrittenAsTheSameCurve) {
  const Points corner{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2, 0, 0}, {2.5, -1, 0}, {3, 0, 0}};
  const Points wave{{0, 0, 0}, {0.5, 0.8, 0}, {1, -0.3, 0}, {1.6, 0.6, 0}, {2.1, -0.2, 0}, {2.7, 0.4, 0}};
  const std::vector<double> weights{1, 0.5, 2, 0.7, 1.5, 1};
  const Points on_a_line{{0, 0, 0}, {4, 2, 0}, {5, 2.5, 0}, {12, 6, 0}, {14, 7, 0}};
  const struct {
    std::string name;
    Ref<st_b_spline_curve> spline;
    std::string type;
  } cases[] = {
      {"a quadratic with a corner at a knot of multiplicity 3", WithKnots({0, 0, 0, 1, 1, 1, 2, 2, 2}, corner),
       "SPLINE"},
      {"two rational quadratics with unequal weights at their joint",
       WithKnots({0, 0, 0, 1, 1, 1, 2, 2, 2}, corner, weights), "SPLINE"},
      {"a rational quadratic with a double knot", WithKnots({0, 0, 0, 1, 1, 2, 3, 3, 3}, wave, weights), "SPLINE"},
      {"an unclamped rational quadratic", WithKnots({0, 1, 2, 3, 4, 5, 6, 7, 8}, wave, weights), "SPLINE"},
      {"a quadratic clamped at its start only", WithKnots({0, 0, 0, 1, 2, 2.5, 3, 4, 6}, wave), "SPLINE"},
      {"a quadratic clamped at its end only", WithKnots({-2, -1, 0, 1, 2, 3, 3, 3, 3}, wave, weights), "SPLINE"},
      {"an unclamped rational quadratic with a double knot", WithKnots({0, 1, 2, 3, 3, 5, 6, 7, 8}, wave, weights),
       "SPLINE"},
      {"an unclamped rational cubic", WithKnots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, wave, weights), "SPLINE"},
      {"an unclamped straight quadratic", WithKnots({0, 1, 2, 3, 4, 5, 6, 7}, on_a_line), "LINE"},
      {"an unclamped straight rational cubic", WithKnots({0, 1, 2, 3, 4, 5, 7, 8, 9}, on_a_line, {1, 3, 0.5, 2, 1}),
       "LINE"},
      {"a straight cubic clamped at its start only", WithKnots({0, 0, 0, 0, 1, 2, 3, 4, 5}, on_a_line), "LINE"},
  };
  for (const auto& test : cases) {
    const DxfRecord entity = WriteOne(test.spline);
    EXPECT_EQ(entity.type, test.type) << test.name;
    if (entity.type == "SPLINE") {
      EXPECT_EQ(entity.Int(71), std::max(3, test.spline->degree)) << test.name;
      // Clamped, so that a reader that draws from the first control point to the last draws where the curve is.
      const Domain original(*test.spline);
      const Points written = SplineOf(entity).control_points_list;
      EXPECT_THAT(written.front(), IsWithin(1e-9, original.At(original.start))) << test.name;
      EXPECT_THAT(written.back(), IsWithin(1e-9, original.At(original.end))) << test.name;
    }
    EXPECT_LE(Straying(entity, *test.spline), 1e-9 * ControlBoxDiagonal(*test.spline)) << test.name;
  }
  // Where two pieces meet at one point, it is one control point of the cubic, as at any corner.
  EXPECT_EQ(SplineOf(WriteOne(cases[1].spline)).knot_multiplicities, (std::vector<int>{4, 3, 4}));
}

// The cut of a spline that may break apart at a knot is the spline's own curve over the trims, as the whole one is.
// Pieces that leave a gap there are held against their spline before they are written: ezdxf and GDAL draw such a gap
// each in its own way, so that no file is kept of one.
TEST_F(SplineFormsTest, ATrimmedSplineIsWrittenAsItsPartAcrossAKnotWhereItMayBreak) {
  const std::vector<double> twice{0, 0, 0, 1, 1, 1, 2, 2, 2};
  const Points corner{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2, 0, 0}, {2.5, -1, 0}, {3, 0, 0}};
  const Points cubic_corner{{0, 0, 0}, {1, 0.5, 0},  {1.5, 0.2, 0},  {2, 0, 0},
                            {2, 0, 0}, {2.5, -1, 0}, {2.8, -0.3, 0}, {3, 0, 0}};
  const std::vector<double> weights{1, 0.5, 2, 0.7, 1.5, 1};
  const struct {
    std::string name;
    Ref<st_b_spline_curve> spline;
    double start, end;
  } cases[] = {
      {"two rational quadratics that meet at a knot of multiplicity 3", WithKnots(twice, corner, weights), 0.5, 1.5},
      {"a trim that ends where they meet", WithKnots(twice, corner, weights), 0.5, 1},
      {"a trim that starts there", WithKnots(twice, corner, weights), 1, 1.5},
      {"two rational cubics that meet at a knot of multiplicity 4",
       WithKnots({0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, cubic_corner, {1, 0.5, 1.2, 2, 0.7, 1.5, 0.8, 1}), 0.5, 1.5},
  };
  for (const auto& test : cases) {
    const DxfRecord entity = WriteOne(st_new_curve_select(Trimmed(test.spline, test.start, test.end)));
    ASSERT_EQ(entity.type, "SPLINE") << test.name;
    const Domain original(*test.spline), written(SplineOf(entity));
    double most = std::max(std::abs(written.start - test.start), std::abs(written.end - test.end));
    std::vector<double> parameters = Samples(test.start, test.end, 300);
    parameters.push_back(1);
    for (const double t : parameters) most = std::max(most, Distance(written.At(t), original.At(t)));
    EXPECT_LE(most, 1e-9 * ControlBoxDiagonal(*test.spline)) << test.name;
  }
}

// How far the entity written for the piece of a spline between `start` and `end` strays from that piece, by parameter:
// a SPLINE over its own domain and over the piece's, each parameter taken into the other's domain; a LINE from the
// piece's ends, and from the piece's points on its way.
double StrayingFromPiece(const DxfRecord& entity, const st_b_spline_curve& spline, double start, double end) {
  const Domain original(spline);
  // Where the spline breaks apart at the end, the piece ends as the part before it does.
  const auto piece_at = [&](double t) {
    return PointOf(original.data, t, t == end ? bspline::Side::Left : bspline::Side::Right);
  };
  std::vector<double> parameters = Samples(start, end, 300);
  for (const double knot : original.data.knots.values) {
    if (start < knot && knot < end) parameters.push_back(knot);
  }
  if (entity.type == "LINE") {
    const auto [x1, y1, z1] = entity.Point(10);
    const auto [x2, y2, z2] = entity.Point(11);
    const Zel_Point3D first{x1, y1, z1}, last{x2, y2, z2};
    const double length = (last - first).SquaredLength();
    double most = std::max(Distance(first, piece_at(start)), Distance(last, piece_at(end)));
    for (const double t : parameters) {
      const Zel_Point3D point = piece_at(t);
      const double along = length > 0 ? std::clamp((point - first).Dot(last - first) / length, 0.0, 1.0) : 0.0;
      most = std::max(most, Distance(point, first + (last - first) * along));
    }
    return most;
  }
  const Domain written(SplineOf(entity));
  const auto written_at = [&](double t) {
    t = std::clamp(t, written.start, written.end);
    return PointOf(written.data, t, t == written.end ? bspline::Side::Left : bspline::Side::Right);
  };
  double most = 0;
  for (const double t : parameters) most = std::max(most, Distance(written_at(t), piece_at(t)));
  for (const double t : written.parameters) {
    most = std::max(most, Distance(written_at(t), piece_at(std::clamp(t, start, end))));
  }
  return most;
}

// A trimmed spline is written as its piece, however short, as a LINE where the piece is straight, and on a basis of
// any B-spline kind.
TEST_F(SplineFormsTest, ATrimmedSplineIsWrittenAsItsPieceHoweverShortOnAnyBasis) {
  const Points gapped{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2.2, 0.4, 0}, {2.5, -1, 0}, {3, 0, 0}, {3.6, 0.5, 0}};
  const std::vector<double> gapped_knots{0, 0, 0, 1, 1, 1, 2, 3, 3, 3};
  const std::vector<double> gapped_weights{1, 0.5, 2, 0.7, 1.5, 1, 1.2};
  const Points wave{{0, 0, 0}, {0.5, 0.8, 0}, {1, -0.3, 0}, {1.6, 0.6, 0}, {2.1, -0.2, 0}, {2.7, 0.4, 0}, {3, 0, 0}};
  const Points apart{{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2.2, 0.4, 0}, {2.5, -1, 0}, {3, 0, 0}};
  const Points corner{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, 1.5, 0}, {5, 1, 0}, {6, 0, 0}};
  const auto of_kind = [](TypeCode kind, Ref<st_b_spline_curve> spline) {
    Ref<st_b_spline_curve> other = MakeRecord<st_b_spline_curve>(kind);
    other->degree = spline->degree;
    other->knots = spline->knots;
    other->knot_multiplicities = spline->knot_multiplicities;
    other->control_points_list = spline->control_points_list;
    return other;
  };
  constexpr double kShort = 3e-9;
  const struct {
    std::string name;
    Ref<st_b_spline_curve> spline;
    double start, end;
    std::string type;
  } cases[] = {
      {"a short piece inside", WithKnots(gapped_knots, gapped, gapped_weights), 0.5, 0.5 + kShort, "LINE"},
      {"a short piece that ends at the gap", WithKnots(gapped_knots, gapped, gapped_weights), 1 - kShort, 1, "LINE"},
      {"a short piece that starts there", WithKnots(gapped_knots, gapped, gapped_weights), 1, 1 + kShort, "LINE"},
      {"a short piece across it", WithKnots(gapped_knots, gapped, gapped_weights), 1 - kShort / 2, 1 + kShort / 2,
       "SPLINE"},
      {"a piece between knots a millionth apart",
       WithKnots({0, 0, 0, 0, 1e-6, 2e-6, 3e-6, 4e-6, 4e-6, 4e-6, 4e-6}, wave, {1, 0.5, 2, 0.7, 1.5, 1, 1.2}), 0.5e-6,
       1.5e-6, "SPLINE"},
      {"a piece across a quadratic with a gap, of kind 124",
       of_kind(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS, WithKnots({0, 0, 0, 1, 1, 1, 2, 2, 2}, apart)), 0.5, 1.5, "SPLINE"},
      {"a piece across a cubic with a corner, of kind 124",
       of_kind(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS, WithKnots({0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, corner)), 0.5, 1.5,
       "SPLINE"},
  };
  for (const auto& test : cases) {
    config_->transformation.curve_to_polyline = 0;
    const DxfRecord entity = WriteOne(st_new_curve_select(Trimmed(test.spline, test.start, test.end)));
    EXPECT_EQ(entity.type, test.type) << test.name;
    EXPECT_LE(StrayingFromPiece(entity, *test.spline, test.start, test.end), 1e-9 * ControlBoxDiagonal(*test.spline))
        << test.name;

    // As a polyline, its points at even steps of the parameter over the piece.
    config_->transformation.curve_to_polyline = 1;
    const DxfFile polyline = Write({st_new_curve_select(Trimmed(test.spline, test.start, test.end))});
    Points vertices;
    for (const DxfRecord& record : polyline.Entities()) {
      if (record.type != "VERTEX") continue;
      const auto [x, y, z] = record.Point(10);
      vertices.emplace_back(x, y, z);
    }
    ASSERT_GT(vertices.size(), 2u) << test.name;
    const Domain original(*test.spline);
    double most = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const double t = test.start + static_cast<double>(i) * (test.end - test.start) / (vertices.size() - 1);
      const bspline::Side side = i + 1 == vertices.size() ? bspline::Side::Left : bspline::Side::Right;
      most = std::max(most, Distance(vertices[i], PointOf(original.data, t, side)));
    }
    EXPECT_LE(most, 1e-9 * ControlBoxDiagonal(*test.spline)) << test.name << ", as a polyline";
  }
}

// A spline in two pieces apart, whose gap ezdxf and GDAL draw each in its own way, so that no file is kept of it.
TEST_F(SplineFormsTest, ASplineThatBreaksApartIsRaisedPieceByPieceAndIsNoLine) {
  const std::vector<double> knots{0, 0, 0, 1, 1, 1, 2, 2, 2};
  const Ref<st_b_spline_curve> apart = WithKnots(
      knots, {{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {2.2, 0.4, 0}, {2.5, -1, 0}, {3, 0, 0}}, {1, 0.5, 2, 0.7, 1.5, 1});
  const Ref<st_b_spline_curve> cubic = ElevatedCurveEntity(*apart, 1);
  ASSERT_TRUE(cubic);
  EXPECT_EQ(cubic->knot_multiplicities, (std::vector<int>{4, 4, 4}));
  const Domain original(*apart), raised(*cubic);
  for (const double t : original.parameters) EXPECT_THAT(raised.At(t), IsWithin(1e-12, original.At(t))) << t;

  const Ref<st_b_spline_curve> straight =
      WithKnots(knots, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {11, 0, 0}, {14, 0, 0}, {17, 0, 0}});
  EXPECT_FALSE(st_bspline_covered_line(*straight, 1e-6));
  straight->control_points_list[3].x = 6;
  EXPECT_TRUE(st_bspline_covered_line(*straight, 1e-6));
}

}  // namespace
}  // namespace ostrel::test
