// Curves converted to B-spline form stay on their source.
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/conversion/parametric.h"
#include "records/geometry/conversion/restriction.h"
#include "records/geometry/curves/discretisation.h"
#include "shapes.h"
#include "support/runtime_scopes.h"
#include "support/time_bound.h"

namespace ostrel::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;
using ::testing::SizeIs;

// How far a curve is from satisfying an equation in the coordinates of the tilted plane.
double EquationError(AnyCurve curve, double (*equation)(double x, double y)) {
  // The plane's two directions and its axis are perpendicular unit vectors, so the dot products
  // read a point's own x, y and height. The height is added because a point lifted off the plane
  // could still satisfy the equation.
  return LargestError(curve, [&](double, const Zel_Point3D& point) {
    const Zel_Vector3D offset = point - kTilted.location;
    return std::abs(equation(offset.Dot(kTilted.ref_direction), offset.Dot(kTiltedY))) +
           std::abs(offset.Dot(kTilted.axis));
  });
}

// (t, t^3, 0) from 1 to 4, in two pieces.
Ref<st_parametric_curve> CubicInPieces() {
  // Coefficients rise in power and count from each piece's own start, with u = t - start. At t = 3
  // the second piece has u = 1 and gives (2 + 1, 8 + 12 + 6 + 1) = (3, 27).
  auto curve = st_new_parametric_curve();
  curve->pieces = {{{{1, 1, 0}, {1, 3, 0}, {0, 3, 0}, {0, 1, 0}}, 1, 2},
                   {{{2, 8, 0}, {1, 12, 0}, {0, 6, 0}, {0, 1, 0}}, 2, 4}};
  curve->t_start = 1;
  curve->t_end = 4;
  return curve;
}

TEST(CurveConversion, LesserKindsGetTheirKnots) {
  // Multiplicities must add up to points + degree + 1. Seven points of a cubic need 11, split as
  // 4+1+1+1+4 or 4+3+4, the Bezier curve of degree 6 needs 14, and the polyline of three points
  // needs 5.
  const struct {
    Ref<st_record> curve;
    std::vector<int> multiplicities;
  } cases[] = {{MakeLine({}, {1, 0, 0}), {2, 2}},
               {st_new_polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), {2, 1, 2}},
               {Wave(ZEL_TYPE_UNIFORM_CURVE), {4, 1, 1, 1, 4}},
               {Wave(ZEL_TYPE_RATIONAL_B_SPLINE_CURVE), {4, 1, 1, 1, 4}},
               {Wave(ZEL_TYPE_QUASI_UNIFORM_CURVE), {4, 3, 4}},
               {Wave(ZEL_TYPE_BEZIER_CURVE), {7, 7}}};
  for (const auto& c : cases) {
    c.curve->header.colour = 5;
    const auto [bspline, status] = st_curve_to_bspline_status(st_new_curve_select(c.curve));
    ASSERT_EQ(status, ConversionStatus::New);
    EXPECT_TRUE(IsWellFormed(*bspline));
    EXPECT_EQ(bspline->knot_multiplicities, c.multiplicities);
    EXPECT_EQ(bspline->knots.back(), c.multiplicities.size() - 1);
    EXPECT_EQ(st_bspline_is_rational(*bspline), c.curve->type() == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE);
    EXPECT_EQ(bspline->header.colour, 5);
  }
}

TEST(CurveConversion, TellsOwnRecordsAndFailuresApart) {
  const auto wave = Wave();
  // A composite of one segment is seen through to the curve inside. Own tells the caller that the
  // result is the source's record, so editing it edits the source.
  EXPECT_EQ(st_curve_to_bspline_status(Composite({wave})).status, ConversionStatus::Own);
  EXPECT_EQ(st_curve_to_bspline(wave), wave);
  EXPECT_NE(st_curve_to_bspline_default(wave), wave);
  // New does not promise a curve: the same pair of joined curves is among the refused below, so a
  // caller has to check the pointer as well.
  EXPECT_EQ(st_curve_to_bspline_status(Composite({wave, wave})).status, ConversionStatus::New);

  const auto short_of_points = Wave(ZEL_TYPE_QUASI_UNIFORM_CURVE);
  // After its first point a quasi-uniform cubic takes three points for each span. Seven points
  // make two spans, but six leave five to share out, which is no whole number of spans.
  short_of_points->control_points_list.pop_back();
  const Ref<st_record> refused[] = {
      Composite({wave, wave}),
      Wave(ZEL_TYPE_B_SPLINE_CURVE),
      TiltedParabola(),
      short_of_points,
      st_new_trimmed_curve(st_new_curve_select(TiltedHyperbola()), st_trim::AtParameter(1)),
      Trimmed(TiltedHyperbola(), 0, 1000)};
  // A curve from either route would make the condition true, so both must give null.
  for (const auto& curve : refused) EXPECT_FALSE(st_curve_to_bspline(curve) || st_curve_to_bspline_default(curve));
}

TEST(CurveConversion, ReplicaMovesACopyOfItsParent) {
  auto replica = MakeRecord<st_curve_replica>();
  replica->parent_curve = st_new_curve_select(Wave());
  replica->transformation = st_transformation{.local_origin = {0, 0, 5}};
  EXPECT_THAT(st_curve_start_point(st_curve_to_bspline(replica)), IsAt({0, 0, 5}));
  EXPECT_THAT(st_curve_start_point(st_curve_to_bspline_default(replica)), IsAt({0, 0, 5}));
  // Exactly 0 is asked for, since a parent moved in place would also move whatever else uses that
  // curve.
  EXPECT_EQ(Deviation(replica->parent_curve, Wave()), 0);
}

TEST(ConicConversion, BothFormsLieOnTheConicAndEndAtTheTrims) {
  // The unary plus turns each lambda into the plain function pointer that the table stores. Each
  // equation is zero on its conic: for the hyperbola, (3.75, -1.5) gives 1.25 - hypot(1, 0.75) =
  // 0.
  const auto circle = +[](double x, double y) { return std::hypot(x, y) - 2; };
  const auto ellipse = +[](double x, double y) { return std::hypot(x / 3, y / 2) - 1; };
  const auto hyperbola = +[](double x, double y) { return x / 3 - std::hypot(1, y / 2); };
  const auto parabola = +[](double x, double y) { return x - y * y / 8; };
  // The first circle arc runs from 180 degrees through zero to 90, three quarters of a turn. The
  // second ends on the reference direction, where the end angle has to count as a full turn and
  // not as 0.
  const struct {
    Ref<st_record> conic;
    double (*equation)(double, double);
    Zel_Point3D start, end;
    // Set where the trims are handed over end first. The parabola is trimmed from (8, 8) to (0, 0)
    // and must still come out running from (0, 0) to (8, 8).
    bool descending = false;
  } cases[] = {{TiltedCircle(), circle, OnTilted(-2, 0), OnTilted(0, 2)},
               {TiltedCircle(), circle, OnTilted(0, -2), OnTilted(2, 0)},
               {TiltedEllipse(), ellipse, OnTilted(3, 0), OnTilted(-1.8, -1.6)},
               {TiltedHyperbola(), hyperbola, OnTilted(3.75, -1.5), OnTilted(7.8, 4.8)},
               {TiltedParabola(), parabola, OnTilted(0, 0), OnTilted(8, 8), true}};
  const ScopedConfig config;
  for (const bool exact : {false, true}) {
    config->transformation.hyperbola_to_nurbs = exact ? -2 : 0;
    for (const auto& c : cases) {
      const auto arc = c.descending ? Trimmed(c.conic, c.end, c.start) : Trimmed(c.conic, c.start, c.end);
      const auto bspline = exact ? st_curve_to_bspline(arc) : st_curve_to_bspline_default(arc);
      ASSERT_TRUE(bspline) << c.conic->type();
      // Rational quadratics represent a conic exactly, which leaves only rounding error. The form
      // of degree 5 approximates it, hence the wider bound on the next line.
      EXPECT_EQ(bspline->degree, exact ? 2 : 5);
      EXPECT_LT(EquationError(bspline, c.equation), exact ? 1e-12 : 2e-4) << c.conic->type();
      EXPECT_THAT(st_curve_start_point(bspline), IsAt(c.start)) << c.conic->type();
      EXPECT_THAT(st_curve_end_point(bspline), IsAt(c.end)) << c.conic->type();
    }
  }
}

TEST(ConicConversion, AnArcAgainstTheSenseOfItsConicRunsFromItsSecondTrimToItsFirst) {
  // The quarter from (2, 0) to (0, 2), and three quarters from (0, 2) to (2, 0).
  const Zel_Point3D start = OnTilted(2, 0);
  const Zel_Point3D end = OnTilted(0, 2);
  const Zel_Point3D far_side = OnTilted(-std::sqrt(2.0), -std::sqrt(2.0));
  for (const Ref<st_record>& conic : {Ref<st_record>(TiltedCircle()), Ref<st_record>(TiltedEllipse())}) {
    const bool is_circle = conic->type() == ZEL_TYPE_CIRCLE;
    const auto arc = is_circle ? Trimmed(conic, start, end) : Trimmed(conic, OnTilted(3, 0), OnTilted(0, 2));
    arc->sense_agreement = false;
    for (const auto& bspline : {st_curve_to_bspline(arc), st_curve_to_bspline_default(arc)}) {
      ASSERT_TRUE(bspline) << conic->type();
      EXPECT_THAT(st_curve_start_point(bspline), IsAt(*arc->trim_2.point)) << conic->type();
      EXPECT_THAT(st_curve_end_point(bspline), IsAt(*arc->trim_1.point)) << conic->type();
    }
    if (!is_circle) continue;
    const auto polyline = st_curve_to_polyline(st_new_curve_select(arc));
    ASSERT_THAT(polyline->points, SizeIs(50));
    // Point 25 of 50 is 25/49 of the way along 270 degrees, about 2.8 degrees from the middle at
    // 225. At radius 2 that is a distance of 0.096, just inside the tolerance; the short quarter
    // would pass nowhere near.
    EXPECT_THAT(polyline->points[25], IsWithin(0.1, far_side));
  }
}

TEST(UniformSampling, AClosedCurveKeepsATriangleWhereTheCountWouldLoseIt) {
  // Two samples of a closed curve would both fall on its start and leave no shape. Three corners
  // and the repeated first point are kept instead, while the open curve below gets its two points.
  const ScopedConfig config("[TRANSFORMATION ENTITES]\nDISCRETISATION=2");
  const auto closed = st_curve_to_polyline(st_new_curve_select(st_curve_to_bspline(TiltedCircle())));
  ASSERT_THAT(closed->points, SizeIs(4));
  EXPECT_LT(Distance(closed->points[0], closed->points[3]), 1e-9);
  // An even triangle in a circle of radius 2 has sides of 2 * sqrt(3), about 3.46, so corners that
  // bunch together fail this bound.
  for (const int i : {1, 2}) EXPECT_GT(Distance(closed->points[i], closed->points[0]), 2);
  EXPECT_THAT(st_curve_to_polyline(st_new_curve_select(Wave()))->points, SizeIs(2));
}

// A step that does not move the angle once it has come round the circle must still end the walk.
TEST(UniformSampling, ACircleIsWalkedRoundInAFewStepsWhateverTheStep) {
  Ref<st_circle> circle = st_new_circle();
  circle->radius = 2;
  // Zero leaves the angle alone, 1e-300 is lost in rounding once the angle has an ordinary size,
  // -1 leads away from the end, and with NaN every ordered comparison is false.
  for (const double step : {0.0, 1e-300, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    std::size_t points = 0;
    RunWithin(std::chrono::seconds(20), [&] { points = st_circle_to_polyline(*circle, step)->points.size(); });
    EXPECT_LE(points, 5002u) << step;
  }
}

TEST(ConicConversion, KnotsAndFlags) {
  // The scale stretches the knots and not the shape: one turn ends at knot 2 * kTwoPi.
  const auto whole = st_curve_to_bspline_in_range(TiltedCircle(10), {.scale = 2});
  EXPECT_THAT(whole->control_points_list, SizeIs(27));
  EXPECT_EQ(whole->knots.back(), 2 * kTwoPi);
  EXPECT_EQ(whole->closed_curve, Logical::True);
  EXPECT_LT(Deviation(st_curve_to_bspline_default(TiltedCircle(10)), TiltedCircle(10)), 1e-5);
  EXPECT_THAT(st_curve_to_bspline_in_range(TiltedEllipse(), {.span_count = 3})->knots, SizeIs(4));
  EXPECT_THAT(st_curve_to_bspline(Trimmed(TiltedEllipse(), 1, 2))->knots, ElementsAre(1, 1.25, 1.5, 1.75, 2));

  const auto clockwise = Trimmed(TiltedCircle(), 2, 1);
  // An arc against the sense of its circle gets knots that start again at 0, so the trim angles 1
  // and 2 cannot be used as parameters of the result.
  clockwise->sense_agreement = false;
  EXPECT_THAT(st_curve_to_bspline(clockwise)->knots, ElementsAre(0, 0.25, 0.5, 0.75, 1));
}

TEST(Restriction, FollowsTheSourceBetweenTheTrims) {
  // A B-spline basis is cut, and trims that are points are where they lie on it.
  const auto plain = Wave(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS);
  // The trims are given as points, so their parameters come from a projection and are compared
  // within 1e-7. Inner knots 1.5 and 3 survive the cut, while 1 lies before the start at 1.2.
  const auto part =
      st_curve_to_bspline_default(Trimmed(plain, *st_evaluate_curve(plain, 1.2), *st_evaluate_curve(plain, 3.5)));
  EXPECT_THAT(part->knots, Pointwise(DoubleNear(1e-7), {1.2, 1.5, 3.0, 3.5}));
  EXPECT_LT(Deviation(part, plain), 1e-10);
  EXPECT_EQ(st_curve_to_bspline_default(Trimmed(plain, 0, 4))->degree, 3);
  // The bounds are passed in falling order, and the result must still have rising knots.
  const auto refitted = st_restrict_bspline_curve(*st_curve_to_bspline(plain), 3.5, 1.2);
  EXPECT_THAT(refitted->knots, Pointwise(DoubleNear(1e-7), {1.2, 1.5, 3.0, 3.5}));
  EXPECT_LT(Deviation(refitted, plain), 1e-10);

  // The weights are dropped here, so the result can only approximate the rational source, within
  // 2e-3.
  const auto without_weights = st_restrict_bspline_curve(*Wave(), 0, 4);
  EXPECT_FALSE(st_bspline_is_rational(*without_weights));
  EXPECT_LT(Deviation(without_weights, Wave()), 2e-3);
  EXPECT_THAT(st_bspline_to_polyline_samples(*Wave())->points, SizeIs(15));
}

TEST(Restriction, SplitsAtKnotsAndDropsSpansWithoutLength) {
  // The repeated corner gives the span from knot 1 to 2 no length. It is dropped, and the last
  // piece keeps its knots 2 and 3, so it can be compared with the source at equal parameters.
  const auto zigzag = st_polyline_to_bspline(*st_new_polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 0}}));
  const auto pieces = st_split_bspline_at_knots(*zigzag);
  ASSERT_THAT(pieces, SizeIs(2));
  EXPECT_THAT(pieces[1]->knots, ElementsAre(2, 3));
  EXPECT_LT(Deviation(pieces[1], zigzag), 1e-12);
}

TEST(ParametricCurve, EveryFormDescribesTheSamePolynomial) {
  const auto off_cubic = [](double, const Zel_Point3D& p) { return p.y - p.x * p.x * p.x; };
  const auto curve = CubicInPieces();
  EXPECT_THAT(st_curve_start_point(curve), IsAt({1, 1, 0}));
  // This route gives each piece one unit of parameter, whereas the default route below keeps the
  // curve's own 1, 2, 4. A parameter of one result does not fit the other.
  EXPECT_THAT(st_curve_to_bspline(curve)->knots, ElementsAre(0, 1, 2));
  EXPECT_LT(LargestError(st_curve_to_bspline(curve), off_cubic), 1e-12);
  EXPECT_THAT(st_curve_to_bspline_default(curve)->knots, ElementsAre(1, 2, 4));
  EXPECT_LT(LargestError(st_curve_to_bspline_default(curve), off_cubic), 1e-12);
  // With unit ranges the second piece stops at u = 1 instead of 2, which is (3, 27) and not (4,
  // 64).
  EXPECT_THAT(st_curve_end_point(st_parametric_curve_to_bspline(*curve, PieceRange::Unit)), IsAt({3, 27, 0}));

  // A round trip: the polygon is taken from the curve and its coefficients are then rewritten in
  // place, so the end point and the equation must hold as before.
  st_rebuild_parametric_curve_segments(*st_parametric_curve_to_bezier_polygon_default(*curve), *curve);
  EXPECT_THAT(st_curve_end_point(curve), IsAt({4, 64, 0}));
  EXPECT_LT(LargestError(st_curve_to_bspline(curve), off_cubic), 1e-12);
}

TEST(ParametricCurve, LowDegreesAndBrokenRanges) {
  const auto with_terms = [](std::size_t count) {
    const auto curve = CubicInPieces();
    for (auto& piece : curve->pieces) piece.coefficients.resize(count);
    return st_curve_to_bspline_default(curve);
  };
  // Three terms are a quadratic, which comes out raised to degree 3. Two terms stay linear, and a
  // single term, a mere point, is refused below.
  EXPECT_EQ(with_terms(3)->degree, 3);
  EXPECT_EQ(with_terms(2)->degree, 1);
  EXPECT_THAT(with_terms(2)->knots, ElementsAre(1, 2, 4));
  // Trims use the curve's own parameter.
  const auto straight = CubicInPieces();
  // Trim 1.5 is u = 0.5 in the first piece, (1.5, 2.5), and trim 3 is u = 1 in the second, (2 + 1,
  // 4 + 6) = (3, 10).
  straight->pieces = {{{{1, 1, 0}, {1, 3, 0}}, 1, 2}, {{{2, 4, 0}, {1, 6, 0}}, 2, 4}};
  const auto part = st_curve_to_bspline_default(Trimmed(straight, 1.5, 3));
  EXPECT_THAT(st_curve_start_point(part), IsAt({1.5, 2.5, 0}));
  EXPECT_THAT(st_curve_end_point(part), IsAt({3, 10, 0}));
  EXPECT_FALSE(with_terms(1));
  const auto singular = CubicInPieces();
  // The second piece now starts and ends at 2, and a range without length refuses the whole curve.
  singular->pieces[1].t_end = 2;
  EXPECT_FALSE(st_curve_to_bspline_default(singular));
}

}  // namespace
}  // namespace ostrel::test
